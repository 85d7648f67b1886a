#ifndef TENSEUR_NS3HH_H
#define TENSEUR_NS3HH_H

// Non-symmetric three-dimensional HH tensor, code -3. Nine stored components in a
// block of listdouble9(), row by row. Every operation with another HH or BB tensor
// accepts codes 3 and -3. Temporaries returned by reference are valid until the next
// LibereTenseur() or the next assignment of their variance.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Tenseur_ns2HH;

class Tenseur_ns3HH : public TenseurHH
{
 public:
  // Zero tensor.
  Tenseur_ns3HH();
  // Every component x.
  explicit Tenseur_ns3HH(double x);
  // Components row by row: 11, 12, 13, 21, 22, 23, 31, 32, 33.
  Tenseur_ns3HH(double x11, double x12, double x13, double x21, double x22, double x23,
                double x31, double x32, double x33);
  // From a tensor of code -3 (copy) or 3 (expanded); another code stops the run.
  Tenseur_ns3HH(const TenseurHH& B);
  // Copy, with a block of its own.
  Tenseur_ns3HH(const Tenseur_ns3HH& B);
  // Gives the block back.
  ~Tenseur_ns3HH() override;
  // Assignment through the virtual operator= (so it frees the HH temporaries).
  Tenseur_ns3HH& operator=(const Tenseur_ns3HH& B);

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
  // A^ij v_j; v must have dimension 3.
  CoordonneeH operator*(const CoordonneeB& v) const override;
  // Code 3 only: a Tenseur_ns3HH.
  TenseurHH& operator*(const TenseurBH& B) const override;
  // A Tenseur3HB.
  TenseurHB& operator*(const TenseurBB& B) const override;
  double operator&&(const TenseurBB& B) const override;
  bool operator==(const TenseurHH& B) const override;
  bool operator!=(const TenseurHH& B) const override;
  double Det() const override;
  // A Tenseur_ns3BB.
  TenseurBB& Inverse() const override;
  // Codes 1, 2, -2 (upper-left block), 3 and -3 (assignment).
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

  // 11, 22, 21, 12 from a 2D tensor; plusZero zeroes 13, 23, 31, 32, 33.
  void Affectation_2D_a_3D(const Tenseur_ns2HH& B, bool plusZero);
  // First and second index of stored position n (1 to 9).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

 private:
  friend class Tenseur_ns3BB;  // its Inverse works in this class's block
  std::list<Reels9>::iterator bloc;  // the tensor's block in listdouble9()
};

// Same text as Ecriture / Lecture.
std::ostream& operator<<(std::ostream& sort, const Tenseur_ns3HH& A);
std::istream& operator>>(std::istream& entree, Tenseur_ns3HH& A);

#endif
