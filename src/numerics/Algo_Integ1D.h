#ifndef ALGO_INTEG1D_H
#define ALGO_INTEG1D_H

#include <vector>

// One-dimensional Gauss-Legendre integration over the reference segment [-1, 1] of a
// function that is a member function of the caller's object.
class Algo_Integ1D
{
 public:
  // A rule of nbi Gauss-Legendre points: 1 to 8, 10, 12, 14 or 16; any other count
  // stops the run.
  explicit Algo_Integ1D(int nbi);

  // Number of integration points.
  int Nbi() const { return static_cast<int>(ksi.size()); }
  // Abscissa in [-1, 1] and weight of point i, 1 <= i <= Nbi() (not tested).
  double Ksi(int i) const { return ksi[i - 1]; }
  double Poids(int i) const { return poids[i - 1]; }

  // 0.5 * longueur * sum of w_i f(ksi_i) over the points, in increasing i; f is called
  // on instance at the reference abscissas, mapping them onto the physical interval is
  // f's business (0.5 * longueur is the Jacobian of that mapping).
  template <class T>
  double IntegGauss(T& instance, double (T::*f)(const double&), const double& longueur) const;

 private:
  std::vector<double> ksi;    // abscissas of the points, increasing
  std::vector<double> poids;  // their weights
};

template <class T>
double Algo_Integ1D::IntegGauss(T& instance, double (T::*f)(const double&),
                                const double& longueur) const
{
  double somme = 0.;
  const int nbi = Nbi();
  for (int i = 0; i < nbi; ++i)
    somme += poids[i] * (instance.*f)(ksi[i]);
  return 0.5 * longueur * somme;
}

#endif
