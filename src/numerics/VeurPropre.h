#ifndef VEURPROPRE_H
#define VEURPROPRE_H

// One eigenvalue and its eigenvector. The record owns its eigenvector, or has none.

#include <iosfwd>

class Vecteur;

class VeurPropre
{
 public:
  // Value 0, no eigenvector.
  VeurPropre() : val(0.), pv(nullptr) {}
  // Value 0, an eigenvector of n zeros.
  explicit VeurPropre(int n);
  // The value and an owned copy of the vector.
  VeurPropre(double v, const Vecteur& vec);
  // The value, and a copy of the eigenvector when there is one.
  VeurPropre(const VeurPropre& a);
  // A source without eigenvector leaves none here.
  VeurPropre& operator=(const VeurPropre& a);
  ~VeurPropre();

  // The eigenvalue.
  double& Val() { return val; }
  double Val() const { return val; }
  // True when the record holds an eigenvector.
  bool Existe_vecteur() const { return pv != nullptr; }
  // The eigenvector; a record without one stops the run.
  Vecteur& Pv();
  const Vecteur& Pv() const;

  // Prints the value and the eigenvector (an empty one when absent) on standard output.
  void Affiche() const;

  // "VeurPropre  " value " " then the vector's text form ("Vecteur  taille= 0 " when
  // absent); the reader creates the eigenvector when the record had none.
  friend std::ostream& operator<<(std::ostream& sort, const VeurPropre& a);
  friend std::istream& operator>>(std::istream& ent, VeurPropre& a);

 private:
  double val;   // the eigenvalue
  Vecteur* pv;  // the eigenvector, owned; null when absent
};

#endif
