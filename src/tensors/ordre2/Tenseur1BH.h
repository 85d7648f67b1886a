#ifndef TENSEUR1BH_H
#define TENSEUR1BH_H

// One-dimensional mixed BH tensor, code 1: one stored component A11 in a block of
// listdouble1(). Temporaries returned by reference are valid until the next
// LibereTenseur() or the next assignment of their variance.

#include <iosfwd>
#include <list>

#include "containers/Tableau.h"
#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class Mat_pleine;
class Coordonnee;

class Tenseur1BH : public TenseurBH
{
 public:
  // A11 = 0.
  Tenseur1BH();
  // A11 = x.
  explicit Tenseur1BH(double x);
  // From a tensor of code 1; another code stops the run.
  Tenseur1BH(const TenseurBH& B);
  // Copy, with a block of its own.
  Tenseur1BH(const Tenseur1BH& B);
  // Gives the block back.
  ~Tenseur1BH() override;
  // Assignment through the virtual operator= (so it frees the BH temporaries).
  Tenseur1BH& operator=(const Tenseur1BH& B);

  void Inita(double x) override;
  TenseurBH& operator+(const TenseurBH& B) const override;
  void operator+=(const TenseurBH& B) override;
  TenseurBH& operator-(const TenseurBH& B) const override;
  TenseurBH& operator-() const override;
  void operator-=(const TenseurBH& B) override;
  TenseurBH& operator=(const TenseurBH& B) override;
  TenseurBH& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  TenseurBH& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A_i^j v_j; v must have dimension 1.
  CoordonneeB operator*(const CoordonneeB& v) const override;
  // A Tenseur1BB.
  TenseurBB& operator*(const TenseurBB& B) const override;
  // A Tenseur1BH.
  TenseurBH& operator*(const TenseurBH& B) const override;
  double operator&&(const TenseurBH& B) const override;
  bool operator==(const TenseurBH& B) const override;
  bool operator!=(const TenseurBH& B) const override;
  // A Tenseur1BH holding 1 / A11; |A11| <= 1e-16 stops the run.
  TenseurBH& Inverse() const override;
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
  void Affectation_trans_dimension(const TenseurBH& B, bool plusZero) override;
  // A Tenseur1HB.
  TenseurHB& Transpose() const override;
  // Nothing to do in one dimension.
  void PermuteHautBas() override;
  double MaxiComposante() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // Temporary of this class holding a(1) b(1).
  static TenseurBH& Prod_tensoriel(const CoordonneeB& a, const CoordonneeH& b);

 private:
  std::list<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur1BH& A);
std::istream& operator>>(std::istream& entree, Tenseur1BH& A);

#endif
