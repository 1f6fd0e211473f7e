// Bytes: to_bytes, from_bytes and byte_length in both byte orders, as an unsigned magnitude and
// in two's complement, against GMP (mpz_export, mpz_import, the two's complement formed from
// the magnitude) for every length of 0 to 127 digits and for byte strings of 0 to 200 bytes.
// Built as C++17 and C++20, and with GMP also in the portable form (HUGEINT_PORTABLE).

#include <hugeint.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "hugeint_access.h"
#if HUGEINT_GMP_TESTS
#include "gmp_oracle.h"
#include "number_generator.h"
#endif

namespace {

using hugeint::byte_order;
using hugeint::byte_sign;
using Bytes = std::vector<unsigned char>;

constexpr HugeInt max_value = std::numeric_limits<HugeInt>::max();
constexpr byte_order big = byte_order::big_endian;
constexpr byte_order little = byte_order::little_endian;
constexpr byte_sign magnitude = byte_sign::unsigned_magnitude;
constexpr byte_sign twos = byte_sign::twos_complement;

// At compile time, with the same code.
constexpr std::array<unsigned char, 2> minus_129 = [] {
    std::array<unsigned char, 2> out{};
    (void)to_bytes(out.data(), out.data() + out.size(), HugeInt(-129), big, twos);
    return out;
}();
static_assert(minus_129[0] == 0xFF && minus_129[1] == 0x7F, "-129 in two big-endian bytes");
constexpr HugeInt of_bytes(unsigned char a, unsigned char b, byte_order order, byte_sign sign) {
    const unsigned char in[2] = {a, b};
    HugeInt h = 99;
    (void)from_bytes(in, in + 2, h, order, sign);
    return h;
}
static_assert(of_bytes(0x02, 0x01, little, magnitude) == 258, "from_bytes, little-endian");
static_assert(of_bytes(0xFF, 0x7F, big, twos) == -129, "from_bytes, two's complement");
static_assert(of_bytes(0x80, 0x00, little, twos) == 128, "from_bytes, a positive 0x0080");
static_assert(byte_length(max_value, magnitude) == 53 && byte_length(-max_value, twos) == 53 &&
                  byte_length(HugeInt(-128), twos) == 1 && byte_length(HugeInt(0), twos) == 0 &&
                  byte_length(HugeInt(-1), magnitude) == -1,
              "byte_length");

Bytes bytes_of(const HugeInt& h, int n, byte_order order, byte_sign sign, std::errc& ec) {
    Bytes out(static_cast<std::size_t>(n), 0xA5);
    ec = to_bytes(out.data(), out.data() + out.size(), h, order, sign);
    return out;
}

TEST(Bytes, Examples) {
    struct Case {
        long long value;
        int n;
        byte_order order;
        byte_sign sign;
        std::errc ec;
        Bytes bytes;  // as written, when ec is no error
    };
    const std::vector<Case> cases = {
        {-1, 1, big, twos, std::errc(), {0xFF}},
        {-1, 3, little, twos, std::errc(), {0xFF, 0xFF, 0xFF}},
        {128, 1, big, twos, std::errc::value_too_large, {}},
        {128, 1, big, magnitude, std::errc(), {0x80}},
        {-128, 1, big, twos, std::errc(), {0x80}},
        {-129, 1, big, twos, std::errc::value_too_large, {}},
        {-129, 2, big, twos, std::errc(), {0xFF, 0x7F}},
        {-129, 2, little, twos, std::errc(), {0x7F, 0xFF}},
        {127, 1, little, twos, std::errc(), {0x7F}},
        {258, 2, little, magnitude, std::errc(), {0x02, 0x01}},
        {258, 4, big, magnitude, std::errc(), {0, 0, 0x01, 0x02}},
        {258, 1, big, magnitude, std::errc::value_too_large, {}},
        {-5, 8, big, magnitude, std::errc::value_too_large, {}},
        {0, 0, big, twos, std::errc(), {}},
        {0, 2, little, magnitude, std::errc(), {0, 0}},
        {-65536, 3, big, twos, std::errc(), {0xFF, 0x00, 0x00}},
        {65535, 2, big, twos, std::errc::value_too_large, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.n) + " bytes");
        std::errc ec{};
        const Bytes out = bytes_of(HugeInt(c.value), c.n, c.order, c.sign, ec);
        EXPECT_EQ(ec, c.ec);
        if (c.ec == std::errc()) {
            EXPECT_EQ(out, c.bytes);
            HugeInt back = 7;
            EXPECT_EQ(from_bytes(out.data(), out.data() + out.size(), back, c.order, c.sign),
                      std::errc());
            EXPECT_EQ(back, c.value);
        } else {
            EXPECT_EQ(out, Bytes(static_cast<std::size_t>(c.n), 0xA5)) << "nothing written";
        }
    }
    const Bytes ff = {0xFF};
    HugeInt h;
    EXPECT_EQ(from_bytes(ff.data(), ff.data() + 1, h, big, twos), std::errc());
    EXPECT_EQ(h, -1);
    EXPECT_EQ(from_bytes(ff.data(), ff.data() + 1, h, big, magnitude), std::errc());
    EXPECT_EQ(h, 255);
    h = 5;
    EXPECT_EQ(from_bytes(ff.data(), ff.data(), h, little, twos), std::errc());
    EXPECT_EQ(h, 0);
    EXPECT_FALSE(HugeIntAccess::sign_flag(h)) << "a zero's flag is clear";
    EXPECT_EQ(byte_length(max_value, magnitude), 53);
    EXPECT_EQ(byte_length(-max_value, twos), 53);
    EXPECT_EQ(byte_length(-max_value, magnitude), -1);
    EXPECT_EQ(byte_length(-HugeInt(0), magnitude), 0) << "zero is not negative";
}

#if HUGEINT_GMP_TESTS

// v's bytes as an unsigned number of exactly n bytes, in the order asked for (v >= 0 and fits).
Bytes gmp_bytes(const mpz_class& v, int n, byte_order order) {
    Bytes out(static_cast<std::size_t>(n), 0);
    std::size_t count = 0;
    std::vector<unsigned char> raw(mpz_sizeinbase(v.get_mpz_t(), 256) + 1);
    mpz_export(raw.data(), &count, -1, 1, 0, 0, v.get_mpz_t());  // least significant first
    for (std::size_t i = 0; i < count; ++i) {
        out[order == little ? i : static_cast<std::size_t>(n) - 1 - i] = raw[i];
    }
    return out;
}

// 2^(8n) + v for a negative v: its two's complement in n bytes, formed from the magnitude.
mpz_class twos_complement(const mpz_class& v, int n) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 2, 8UL * static_cast<unsigned long>(n));
    return v < 0 ? mpz_class(power + v) : v;
}

// The fewest bytes for v, worked out with GMP: those of |v| unsigned; in two's complement those
// of the bits of v >= 0 and a sign bit, or of |v| - 1 and a sign bit for v < 0.
int gmp_byte_length(const mpz_class& v, byte_sign sign) {
    if (v == 0) return 0;
    if (sign == magnitude) {
        return v < 0 ? -1 : static_cast<int>(mpz_sizeinbase(v.get_mpz_t(), 256));
    }
    const mpz_class m = v < 0 ? mpz_class(-v - 1) : v;
    const int bits = m == 0 ? 0 : static_cast<int>(mpz_sizeinbase(m.get_mpz_t(), 2));
    return (bits + 1 + 7) / 8;
}

mpz_class gmp_of_bytes(const Bytes& in, byte_order order, byte_sign sign) {
    mpz_class v;
    mpz_import(v.get_mpz_t(), in.size(), order == big ? 1 : -1, 1, 0, 0, in.data());
    const unsigned char top = in.empty() ? 0 : (order == big ? in.front() : in.back());
    if (sign == twos && (top & 0x80) != 0) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 2, 8UL * in.size());
        v -= power;
    }
    return v;
}

// Every length of value, both signs, both orders and both kinds: byte_length as worked out with
// GMP, to_bytes into that many bytes and a few more as GMP writes them, one byte fewer too
// large with nothing written, and from_bytes back.
TEST(BytesAgainstGmp, EveryLengthBothOrdersBothSigns) {
    NumberGenerator gen(5301);
    std::vector<std::string> texts = {"0", "-1", "127", "-128", "128", "-129", "255", "256"};
    for (int length = 1; length <= HugeInt::max_digits; ++length) {
        for (int i = 0; i < 6; ++i) texts.push_back(gen.number(length));
    }
    for (int bits = 1; bits <= 421; bits += 7) {  // -2^bits and its neighbours, where bytes end
        const mpz_class p = gmp_pow(2, static_cast<unsigned long>(bits));
        for (const mpz_class& v : {mpz_class(-p), mpz_class(-p + 1), mpz_class(-p - 1), p}) {
            // cppcheck-suppress useStlAlgorithm
            texts.push_back(v.get_str());
        }
    }
    texts.push_back("-" + digits('9', 127));
    texts.push_back(digits('9', 127));
    for (const std::string& text : texts) {
        const mpz_class v(text);
        const HugeInt h(text);
        for (const byte_sign sign : {magnitude, twos}) {
            const int length = gmp_byte_length(v, sign);
            ASSERT_EQ(byte_length(h, sign), length) << text;
            for (const byte_order order : {big, little}) {
                SCOPED_TRACE(text + (order == big ? " big-endian" : " little-endian") +
                             (sign == twos ? ", two's complement" : ", unsigned"));
                std::errc ec{};
                if (length < 0) {
                    EXPECT_EQ(bytes_of(h, 60, order, sign, ec), Bytes(60, 0xA5));
                    EXPECT_EQ(ec, std::errc::value_too_large);
                    continue;
                }
                for (const int n : {length, length + 1, length + 3}) {
                    const Bytes out = bytes_of(h, n, order, sign, ec);
                    ASSERT_EQ(ec, std::errc());
                    ASSERT_EQ(out, gmp_bytes(twos_complement(v, n), n, order)) << n << " bytes";
                    HugeInt back = 77;
                    ASSERT_EQ(from_bytes(out.data(), out.data() + out.size(), back, order, sign),
                              std::errc());
                    expect_value("from_bytes", back, v);
                }
                if (length > 0) {
                    const Bytes out = bytes_of(h, length - 1, order, sign, ec);
                    EXPECT_EQ(ec, std::errc::value_too_large);
                    EXPECT_EQ(out, Bytes(static_cast<std::size_t>(length - 1), 0xA5));
                }
            }
        }
    }
}

// Byte strings of 0 to 200 bytes, random and with long runs of 0x00 and 0xFF at the top (the
// extension of either sign, which does not count), read as mpz_import reads them: the value when
// it has at most 127 digits, and otherwise result_out_of_range with h unchanged.
TEST(BytesAgainstGmp, ReadsAnyLength) {
    std::mt19937 rng(5302);
    for (int n = 0; n <= 200; ++n) {
        for (int i = 0; i < 24; ++i) {
            Bytes in(static_cast<std::size_t>(n));
            std::generate(in.begin(), in.end(),
                          [&rng] { return static_cast<unsigned char>(rng()); });
            // A top run of 0x00 or 0xFF over all but the last `keep` bytes.
            const int keep = static_cast<int>(rng() % 60);
            const unsigned char fill = i % 3 == 0 ? 0x00 : i % 3 == 1 ? 0xFF : 0x5A;
            for (int k = 0; k < n - keep && fill != 0x5A; ++k)
                in[static_cast<std::size_t>(k)] = fill;
            for (const byte_order order : {big, little}) {
                Bytes ordered = in;
                if (order == little) ordered.assign(in.rbegin(), in.rend());
                for (const byte_sign sign : {magnitude, twos}) {
                    const mpz_class v = gmp_of_bytes(ordered, order, sign);
                    HugeInt h = -31337;
                    const std::errc ec =
                        from_bytes(ordered.data(), ordered.data() + ordered.size(), h, order, sign);
                    if (within_capacity(v)) {
                        ASSERT_EQ(ec, std::errc()) << n << " bytes";
                        expect_value("from_bytes", h, v);
                    } else {
                        ASSERT_EQ(ec, std::errc::result_out_of_range) << n << " bytes";
                        ASSERT_EQ(h, -31337);
                    }
                }
            }
        }
    }
}

#endif  // HUGEINT_GMP_TESTS

}  // namespace
