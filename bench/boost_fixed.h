// Boost.Multiprecision's fixed-size signed integer with overflow checks: the peer a user would
// pick instead of HugeInt. 424 bits hold every value of up to 127 digits (10^127 < 2^422); a
// result past 2^424 throws std::overflow_error. The value is held in the object, as HugeInt's is.

#ifndef BENCH_BOOST_FIXED_H
#define BENCH_BOOST_FIXED_H

#include <boost/multiprecision/cpp_int.hpp>

using BoostFixed = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    424, 424, boost::multiprecision::signed_magnitude, boost::multiprecision::checked, void>>;

#endif  // BENCH_BOOST_FIXED_H
