int main() {} // TODO
