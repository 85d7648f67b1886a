#ifndef TENSEUR_NS3BB_H
#define TENSEUR_NS3BB_H

// Non-symmetric three-dimensional BB tensor, code -3. Nine stored components in a
// block of listdouble9(), row by row. Every operation with another BB or HH tensor
// accepts codes 3 and -3. Temporaries returned by reference are valid until the next
// LibereTenseur() or the next assignment of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Tenseur_ns2BB;

class Tenseur_ns3BB : public TenseurBB
{
 public:
  // Zero tensor.
  Tenseur_ns3BB();
  // Every component x.
  explicit Tenseur_ns3BB(double x);
  // Components row by row: 11, 12, 13, 21, 22, 23, 31, 32, 33.
  Tenseur_ns3BB(double x11, double x12, double x13, double x21, double x22, double x23,
                double x31, double x32, double x33);
  // From a tensor of code -3 (copy) or 3 (expanded); another code stops the run.
  Tenseur_ns3BB(const TenseurBB& B);
  // Copy, with a block of its own.
  Tenseur_ns3BB(const Tenseur_ns3BB& B);
  // Gives the block back.
  ~Tenseur_ns3BB() override;
  // Assignment through the virtual operator= (so it frees the BB temporaries).
  Tenseur_ns3BB& operator=(const Tenseur_ns3BB& B);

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
  // A^ij v_j; v must have dimension 3.
  CoordonneeB operator*(const CoordonneeH& v) const override;
  // Code 3 only: a Tenseur_ns3BB.
  TenseurBB& operator*(const TenseurHB& B) const override;
  // A Tenseur3BH.
  TenseurBH& operator*(const TenseurHH& B) const override;
  double operator&&(const TenseurHH& B) const override;
  bool operator==(const TenseurBB& B) const override;
  bool operator!=(const TenseurBB& B) const override;
  double Det() const override;
  // A Tenseur_ns3HH.
  TenseurHH& Inverse() const override;
  // Codes 1, 2, -2 (upper-left block), 3 and -3 (assignment).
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

  // 11, 22, 21, 12 from a 2D tensor; plusZero zeroes 13, 23, 31, 32, 33.
  void Affectation_2D_a_3D(const Tenseur_ns2BB& B, bool plusZero);
  // First and second index of stored position n (1 to 9).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

 private:
  friend class Tenseur_ns3HH;  // its Inverse works in this class's block
  std::list<Reels9>::iterator bloc;  // the tensor's block in listdouble9()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur_ns3BB& A);
std::istream& operator>>(std::istream& entree, Tenseur_ns3BB& A);

#endif
