#ifndef TENSEUR1HB_H
#define TENSEUR1HB_H

// One-dimensional mixed HB tensor, code 1: one stored component A11 in a block of
// listdouble1(). Temporaries returned by reference are valid until the next
// LibereTenseur() or the next assignment of their variance.

#include <iosfwd>
#include <list>

#include "containers/Tableau.h"
#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class Mat_pleine;
class Coordonnee;

class Tenseur1HB : public TenseurHB
{
 public:
  // A11 = 0.
  Tenseur1HB();
  // A11 = x.
  explicit Tenseur1HB(double x);
  // From a tensor of code 1; another code stops the run.
  Tenseur1HB(const TenseurHB& B);
  // Copy, with a block of its own.
  Tenseur1HB(const Tenseur1HB& B);
  // Gives the block back.
  ~Tenseur1HB() override;
  // Assignment through the virtual operator= (so it frees the HB temporaries).
  Tenseur1HB& operator=(const Tenseur1HB& B);

  void Inita(double x) override;
  TenseurHB& operator+(const TenseurHB& B) const override;
  void operator+=(const TenseurHB& B) override;
  TenseurHB& operator-(const TenseurHB& B) const override;
  TenseurHB& operator-() const override;
  void operator-=(const TenseurHB& B) override;
  TenseurHB& operator=(const TenseurHB& B) override;
  TenseurHB& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  TenseurHB& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A_i^j v_j; v must have dimension 1.
  CoordonneeH operator*(const CoordonneeH& v) const override;
  // A Tenseur1HH.
  TenseurHH& operator*(const TenseurHH& B) const override;
  // A Tenseur1HB.
  TenseurHB& operator*(const TenseurHB& B) const override;
  double operator&&(const TenseurHB& B) const override;
  bool operator==(const TenseurHB& B) const override;
  bool operator!=(const TenseurHB& B) const override;
  // A Tenseur1HB holding 1 / A11; |A11| <= 1e-16 stops the run.
  TenseurHB& Inverse() const override;
  double Trace() const override;
  double II() const override;
  double III() const override;
  double Det() const override;
  // The point (A11); cas = 1.
  Coordonnee ValPropre(int& cas) const override;
  // The same, and mat (which must be 1 x 1) holds the eigenvector 1.
  Coordonnee ValPropre(int& cas, Mat_pleine& mat) const;
  // V becomes one point (1); cas = 1; the eigenvalues are not read.
  void VecteursPropres(const Coordonnee& valPropres, int& cas, Tableau<Coordonnee>& V) const;
  // A11 = B's component (1,1), whatever B's dimension.
  void Affectation_trans_dimension(const TenseurHB& B, bool plusZero) override;
  // A Tenseur1BH.
  TenseurBH& Transpose() const override;
  // Nothing to do in one dimension.
  void PermuteHautBas() override;
  double MaxiComposante() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // Temporary of this class holding a(1) b(1).
  static TenseurHB& Prod_tensoriel(const CoordonneeH& a, const CoordonneeB& b);

 private:
  std::list<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur1HB& A);
std::istream& operator>>(std::istream& entree, Tenseur1HB& A);

#endif
