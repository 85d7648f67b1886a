#ifndef TENSEUR_NS2HH_H
#define TENSEUR_NS2HH_H

// Non-symmetric two-dimensional HH tensor, code -2. Four stored components in a block
// of listdouble4(), order 11, 22, 21, 12. Sums, differences and products with a mixed
// tensor return a Tenseur2HH when the result is symmetric within 1e-10 of its largest
// component. Temporaries returned by reference are valid until the next
// LibereTenseur() or the next assignment of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Tenseur_ns3HH;

class Tenseur_ns2HH : public TenseurHH
{
 public:
  // Zero tensor.
  Tenseur_ns2HH();
  // Every component x.
  explicit Tenseur_ns2HH(double x);
  // Components in storage order 11, 22, 21, 12.
  Tenseur_ns2HH(double x11, double x22, double x21, double x12);
  // From a tensor of code -2 (copy) or 2 (21 = 12); another code stops the run.
  Tenseur_ns2HH(const TenseurHH& B);
  // Copy, with a block of its own.
  Tenseur_ns2HH(const Tenseur_ns2HH& B);
  // Gives the block back.
  ~Tenseur_ns2HH() override;
  // Assignment through the virtual operator= (so it frees the HH temporaries).
  Tenseur_ns2HH& operator=(const Tenseur_ns2HH& B);

  void Inita(double x) override;
  TenseurHH& operator+(const TenseurHH& B) const override;
  void operator+=(const TenseurHH& B) override;
  TenseurHH& operator-() const override;
  TenseurHH& operator-(const TenseurHH& B) const override;
  void operator-=(const TenseurHH& B) override;
  TenseurHH& operator=(const TenseurHH& B) override;
  TenseurHH& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  TenseurHH& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A^ij v_j; v must have dimension 2.
  CoordonneeH operator*(const CoordonneeB& v) const override;
  // Code 2 only.
  TenseurHH& operator*(const TenseurBH& B) const override;
  // A Tenseur2HB.
  TenseurHB& operator*(const TenseurBB& B) const override;
  double operator&&(const TenseurBB& B) const override;
  bool operator==(const TenseurHH& B) const override;
  bool operator!=(const TenseurHH& B) const override;
  double Det() const override;
  // A Tenseur_ns2BB.
  TenseurBB& Inverse() const override;
  // Codes 1, 2, -2, 3, -3.
  void Affectation_trans_dimension(const TenseurHH& B, bool plusZero) override;
  TenseurHH& Transpose() const override;
  double MaxiComposante() const override;
  TenseurBB& Baisse2Indices() const override;
  TenseurBH& BaissePremierIndice() const override;
  TenseurHB& BaisseDernierIndice() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // 11, 22, 21, 12 of a 3D tensor.
  void Affectation_3D_a_2D(const Tenseur_ns3HH& B);
  // First and second index of stored position n (1 to 4).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

 private:
  friend class Tenseur_ns2BB;  // its Inverse works in this class's block
  // Registers r, or a Tenseur2HH copy of it when r is symmetric; returns the result.
  static TenseurHH& Resultat(Tenseur_ns2HH* r);

  std::list<Reels4>::iterator bloc;  // the tensor's block in listdouble4()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur_ns2HH& A);
std::istream& operator>>(std::istream& entree, Tenseur_ns2HH& A);

#endif
