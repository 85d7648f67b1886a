#ifndef TENSEUR2HB_H
#define TENSEUR2HB_H

// Mixed two-dimensional HB tensor A^i_j, code 2. Four stored components in a block of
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
class Tenseur3HB;

class Tenseur2HB : public TenseurHB
{
 public:
  // Zero tensor.
  Tenseur2HB();
  // Every component x.
  explicit Tenseur2HB(double x);
  // Components in storage order 11, 22, 21, 12.
  Tenseur2HB(double x11, double x22, double x21, double x12);
  // From a tensor of code 2; another code stops the run.
  Tenseur2HB(const TenseurHB& B);
  // Copy, with a block of its own.
  Tenseur2HB(const Tenseur2HB& B);
  // Gives the block back.
  ~Tenseur2HB() override;
  // Assignment through the virtual operator= (so it frees the HB temporaries).
  Tenseur2HB& operator=(const Tenseur2HB& B);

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
  // A_i^j v_j; v must have dimension 2.
  CoordonneeH operator*(const CoordonneeH& v) const override;
  // Codes 2 and -2: always a Tenseur_ns2HH.
  TenseurHH& operator*(const TenseurHH& B) const override;
  // A Tenseur2HB.
  TenseurHB& operator*(const TenseurHB& B) const override;
  double operator&&(const TenseurHB& B) const override;
  bool operator==(const TenseurHB& B) const override;
  bool operator!=(const TenseurHB& B) const override;
  // A Tenseur2HB, by CRAMER or LU_EQUILIBRE.
  TenseurHB& Inverse() const override;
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
  void Affectation_trans_dimension(const TenseurHB& B, bool plusZero) override;
  // A Tenseur2BH.
  TenseurBH& Transpose() const override;
  void PermuteHautBas() override;
  double MaxiComposante() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // The upper-left block of a 3D tensor.
  void Affectation_3D_a_2D(const Tenseur3HB& B);
  // First and second index of stored position n (1 to 4).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

  // Temporary a (x) b, A(i,j) = a(i) b(j); both of dimension 2.
  static TenseurHB& Prod_tensoriel(const CoordonneeH& a, const CoordonneeB& b);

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
std::ostream& operator<<(std::ostream& sort, const Tenseur2HB& A);
std::istream& operator>>(std::istream& entree, Tenseur2HB& A);

#endif
