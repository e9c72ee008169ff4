// Does no work: control falls off the end of main, which returns 0.
int main() {}
