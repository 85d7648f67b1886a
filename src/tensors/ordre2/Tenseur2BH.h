#ifndef TENSEUR2BH_H
#define TENSEUR2BH_H

// Mixed two-dimensional BH tensor A_i^j, code 2. Four stored components in a block of
// listdouble4(), order 11, 22, 21, 12 (the first index is the row). Temporaries
// returned by reference are valid until the next LibereTenseur() or the next
// assignment of their variance.

#include <iosfwd>
#include <list>

#include "containers/Tableau.h"
#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Coordonnee;
class Mat_pleine;
class Tenseur3BH;

class Tenseur2BH : public TenseurBH
{
 public:
  // Zero tensor.
  Tenseur2BH();
  // Every component x.
  explicit Tenseur2BH(double x);
  // Components in storage order 11, 22, 21, 12.
  Tenseur2BH(double x11, double x22, double x21, double x12);
  // From a tensor of code 2; another code stops the run.
  Tenseur2BH(const TenseurBH& B);
  // Copy, with a block of its own.
  Tenseur2BH(const Tenseur2BH& B);
  // Gives the block back.
  ~Tenseur2BH() override;
  // Assignment through the virtual operator= (so it frees the BH temporaries).
  Tenseur2BH& operator=(const Tenseur2BH& B);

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
  // A_i^j v_j; v must have dimension 2.
  CoordonneeB operator*(const CoordonneeB& v) const override;
  // Codes 2 and -2: always a Tenseur_ns2BB.
  TenseurBB& operator*(const TenseurBB& B) const override;
  // A Tenseur2BH.
  TenseurBH& operator*(const TenseurBH& B) const override;
  double operator&&(const TenseurBH& B) const override;
  bool operator==(const TenseurBH& B) const override;
  bool operator!=(const TenseurBH& B) const override;
  // A Tenseur2BH, by CRAMER or LU_EQUILIBRE.
  TenseurBH& Inverse() const override;
  double Trace() const override;
  double II() const override;
  double III() const override;
  double Det() const override;
  // The two eigenvalues of the component matrix, l1 >= l2; cas: 0 double (spherical
  // tensor, or roots equal within difftrespetit), 1 distinct, -1 complex roots (a
  // warning is written and the run goes on).
  Coordonnee ValPropre(int& cas) const override;
  // The same, and the columns of mat (2 x 2) receive V1, the unit eigenvector of l1,
  // and V2 = V1 turned by a quarter turn. cas is always set.
  Coordonnee ValPropre(int& cas, Mat_pleine& mat) const;
  // Eigenvectors V1, V2 for the eigenvalues valPropres (only the first is read) and
  // their code cas; cas becomes -1 when they cannot be built.
  void VecteursPropres(const Coordonnee& valPropres, int& cas, Tableau<Coordonnee>& V) const;
  // Codes 1, 2 (assignment) and 3 (upper-left block).
  void Affectation_trans_dimension(const TenseurBH& B, bool plusZero) override;
  // A Tenseur2HB.
  TenseurHB& Transpose() const override;
  void PermuteHautBas() override;
  double MaxiComposante() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // The upper-left block of a 3D tensor.
  void Affectation_3D_a_2D(const Tenseur3BH& B);
  // First and second index of stored position n (1 to 4).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

  // Temporary a (x) b, A(i,j) = a(i) b(j); both of dimension 2.
  static TenseurBH& Prod_tensoriel(const CoordonneeB& a, const CoordonneeH& b);

 private:
  // Eigenvalues into l (sorted, l1 >= l2) and the root count nb of the characteristic
  // equation; true for a spherical tensor (l1 = l2 = trace / 2, nb not set). fin names
  // the caller in the warning of complex roots.
  bool CalculValPropres(Coordonnee& l, int& nb, const char* fin) const;
  // Unit vector that the larger row of M - l1 I annuls; false when that row's norm r
  // is below 1e-12.
  bool VecteurPropre1(double l1, double& v1, double& v2, double& r) const;

  std::list<Reels4>::iterator bloc;  // the tensor's block in listdouble4()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur2BH& A);
std::istream& operator>>(std::istream& entree, Tenseur2BH& A);

#endif
