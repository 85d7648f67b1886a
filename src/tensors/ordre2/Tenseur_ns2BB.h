#ifndef TENSEUR_NS2BB_H
#define TENSEUR_NS2BB_H

// Non-symmetric two-dimensional BB tensor, code -2. Four stored components in a block
// of listdouble4(), order 11, 22, 21, 12. Sums, differences and products with a mixed
// tensor return a Tenseur2BB when the result is symmetric within 1e-10 of its largest
// component. Temporaries returned by reference are valid until the next
// LibereTenseur() or the next assignment of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Tenseur_ns3BB;

class Tenseur_ns2BB : public TenseurBB
{
 public:
  // Zero tensor.
  Tenseur_ns2BB();
  // Every component x.
  explicit Tenseur_ns2BB(double x);
  // Components in storage order 11, 22, 21, 12.
  Tenseur_ns2BB(double x11, double x22, double x21, double x12);
  // From a tensor of code -2 (copy) or 2 (21 = 12); another code stops the run.
  Tenseur_ns2BB(const TenseurBB& B);
  // Copy, with a block of its own.
  Tenseur_ns2BB(const Tenseur_ns2BB& B);
  // Gives the block back.
  ~Tenseur_ns2BB() override;
  // Assignment through the virtual operator= (so it frees the BB temporaries).
  Tenseur_ns2BB& operator=(const Tenseur_ns2BB& B);

  void Inita(double x) override;
  TenseurBB& operator+(const TenseurBB& B) const override;
  void operator+=(const TenseurBB& B) override;
  TenseurBB& operator-() const override;
  TenseurBB& operator-(const TenseurBB& B) const override;
  void operator-=(const TenseurBB& B) override;
  TenseurBB& operator=(const TenseurBB& B) override;
  TenseurBB& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  TenseurBB& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A^ij v_j; v must have dimension 2.
  CoordonneeB operator*(const CoordonneeH& v) const override;
  // Code 2 only.
  TenseurBB& operator*(const TenseurHB& B) const override;
  // A Tenseur2BH.
  TenseurBH& operator*(const TenseurHH& B) const override;
  double operator&&(const TenseurHH& B) const override;
  bool operator==(const TenseurBB& B) const override;
  bool operator!=(const TenseurBB& B) const override;
  double Det() const override;
  // A Tenseur_ns2HH.
  TenseurHH& Inverse() const override;
  // Codes 1, 2, -2, 3, -3.
  void Affectation_trans_dimension(const TenseurBB& B, bool plusZero) override;
  TenseurBB& Transpose() const override;
  double MaxiComposante() const override;
  TenseurHH& Monte2Indices() const override;
  TenseurHB& MontePremierIndice() const override;
  TenseurBH& MonteDernierIndice() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // 11, 22, 21, 12 of a 3D tensor.
  void Affectation_3D_a_2D(const Tenseur_ns3BB& B);
  // First and second index of stored position n (1 to 4).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

 private:
  friend class Tenseur_ns2HH;  // its Inverse works in this class's block
  // Registers r, or a Tenseur2BB copy of it when r is symmetric; returns the result.
  static TenseurBB& Resultat(Tenseur_ns2BB* r);

  std::list<Reels4>::iterator bloc;  // the tensor's block in listdouble4()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur_ns2BB& A);
std::istream& operator>>(std::istream& entree, Tenseur_ns2BB& A);

#endif
