// Does nothing and returns 0, so the program ends at once.
int main(){}
