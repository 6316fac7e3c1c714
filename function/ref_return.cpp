// setValues returns a reference into the global table, so a call on the left of an assignment
// stores into the table itself. The table is written before and after two such assignments.
#include <iostream>

double vals[] = {10.1, 12.6, 33.1, 24.1, 50};

// i must lie between 0 and 4; the program passes only 1 and 3.
double& setValues(int i)
{
    return vals[i];
}

int main()
{
    std::cout << "改变前的值" << std::endl;
    for (int i = 0; i < 5; i++)
        std::cout << "vals[" << i << "] = " << vals[i] << std::endl;

    setValues(1) = 20.23;
    setValues(3) = 70.8;

    std::cout << "改变后的值" << std::endl;
    for (int j = 0; j < 5; j++)
        std::cout << "vals[" << j << "] = " << vals[j] << std::endl;
    return 0;
}
