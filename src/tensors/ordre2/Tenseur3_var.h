#ifndef TENSEUR3_VAR_H
#define TENSEUR3_VAR_H

// Symmetric three-dimensional tensor of code 3, written once for its two variances: the
// twins Tenseur3BB and Tenseur3HH derive from Tenseur3_var<Tenseur3_var_BB> and
// Tenseur3_var<Tenseur3_var_HH>. Six stored components in a block of listdouble6(),
// order 11, 22, 33, 21, 32, 31; (i,j) and (j,i) share one slot.
// Temporaries returned by reference are valid until the next LibereTenseur() or the
// next assignment (or += / -= of a twin) into a tensor of the twin's variance.
// Below, "own" is the variance of the twin (BB for Tenseur3BB), "dual" the other one.

#include <iosfwd>
#include <list>
#include <string>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Tenseur2BB;
class Tenseur2HH;
class Tenseur3BB;
class Tenseur3HH;
class Tenseur3BH;
class Tenseur3HB;
class Tenseur_ns3BB;
class Tenseur_ns3HH;

// Variance BB: the types and texts of Tenseur3BB.
struct Tenseur3_var_BB
{
  using Tenseur = TenseurBB;   // base of the twin
  using TenseurD = TenseurHH;  // base of the dual twin
  using Soi = Tenseur3BB;
  using Duale = Tenseur3HH;
  using Ns = Tenseur_ns3BB;
  using Tenseur2 = Tenseur2BB;
  using Coord = CoordonneeB;
  using CoordD = CoordonneeH;
  using Mixte1 = TenseurHB;  // first index changed
  using Mixte1_3 = Tenseur3HB;
  using Mixte2 = TenseurBH;  // last index changed
  using Mixte2_3 = Tenseur3BH;
  using Maillons = LesMaillonsBB;
  using MaillonsD = LesMaillonsHH;
  using Maillons1 = LesMaillonsHB;
  using Maillons2 = LesMaillonsBH;
  static constexpr const char* nom = "Tenseur3BB";
  static constexpr const char* entete = "Tenseur3BB ";
  static constexpr const char* nom_base = "TenseurBB";
  // CRAMER inverse by InverseSym3 (else by the cofactors written out in Inverse_vers).
  static constexpr bool inverse_sym3 = true;
};

// Variance HH: the types and texts of Tenseur3HH.
struct Tenseur3_var_HH
{
  using Tenseur = TenseurHH;
  using TenseurD = TenseurBB;
  using Soi = Tenseur3HH;
  using Duale = Tenseur3BB;
  using Ns = Tenseur_ns3HH;
  using Tenseur2 = Tenseur2HH;
  using Coord = CoordonneeH;
  using CoordD = CoordonneeB;
  using Mixte1 = TenseurBH;
  using Mixte1_3 = Tenseur3BH;
  using Mixte2 = TenseurHB;
  using Mixte2_3 = Tenseur3HB;
  using Maillons = LesMaillonsHH;
  using MaillonsD = LesMaillonsBB;
  using Maillons1 = LesMaillonsBH;
  using Maillons2 = LesMaillonsHB;
  static constexpr const char* nom = "Tenseur3HH";
  static constexpr const char* entete = "Tenseur3HH ";
  static constexpr const char* nom_base = "TenseurHH";
  static constexpr bool inverse_sym3 = false;
};

template <class V>
class Tenseur3_var : public V::Tenseur
{
 public:
  using V::Tenseur::t;
  using V::Tenseur::Message;

  // Zero tensor.
  Tenseur3_var();
  // Every component x.
  explicit Tenseur3_var(double x);
  // Components in storage order 11, 22, 33, 21, 32, 31.
  Tenseur3_var(double x11, double x22, double x33, double x21, double x32, double x31);
  // From a tensor of code 3, or of code -3 whose symmetric part is taken (an argument
  // that is not symmetric within 1e-7 of its largest component stops the run).
  Tenseur3_var(const typename V::Tenseur& B);
  // Copy, with a block of its own.
  Tenseur3_var(const Tenseur3_var& B);
  // Gives the block back.
  ~Tenseur3_var() override;
  // Assignments through the virtual operator= (so they free the own temporaries).
  Tenseur3_var& operator=(const Tenseur3_var& B);
  typename V::Soi& operator=(const typename V::Ns& B);

  void Inita(double x) override;
  // Code 3: a twin; code -3: B + this, a Tenseur_ns3 of the own variance.
  typename V::Tenseur& operator+(const typename V::Tenseur& B) const override;
  // Adds B (its symmetric part for code -3), then frees the own temporaries.
  void operator+=(const typename V::Tenseur& B) override;
  typename V::Tenseur& operator-() const override;
  // Code 3: a twin; code -3: a Tenseur_ns3.
  typename V::Tenseur& operator-(const typename V::Tenseur& B) const override;
  // Subtracts B (its symmetric part for code -3), then frees the own temporaries.
  void operator-=(const typename V::Tenseur& B) override;
  // Copies B (its symmetric part for code -3), then frees the own temporaries.
  typename V::Tenseur& operator=(const typename V::Tenseur& B) override;
  typename V::Tenseur& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  typename V::Tenseur& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A_ij v^j (BB) or A^ij v_j (HH); v must have dimension 3.
  typename V::Coord operator*(const typename V::CoordD& v) const override;
  // Code 3 only: a Tenseur_ns3.
  typename V::Tenseur& operator*(const typename V::Mixte1& B) const override;
  // Codes 3 and -3: a Tenseur3BH (BB) or Tenseur3HB (HH).
  typename V::Mixte2& operator*(const typename V::TenseurD& B) const override;
  // Both symmetric: inline, summed in the order of the general path (row by row of this
  // times column of B).
  double operator&&(const typename V::TenseurD& B) const override
  {
    if (B.Dimension() != 3) return Contraction_generale(B);
    return Contraction_sym3(t, B.t);
  }
  bool operator==(const typename V::Tenseur& B) const override;
  bool operator!=(const typename V::Tenseur& B) const override;
  double Det() const override;
  // The dual twin, by CRAMER or LU_EQUILIBRE.
  typename V::TenseurD& Inverse() const override;
  // Codes 1, 2, -2 (upper-left block), 3 and -3 (assignment).
  void Affectation_trans_dimension(const typename V::Tenseur& B, bool plusZero) override;
  typename V::Tenseur& Transpose() const override;
  double MaxiComposante() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // 11, 22, 21 from a 2D tensor; plusZero zeroes 33, 32, 31.
  void Affectation_2D_a_3D(const typename V::Tenseur2& B, bool plusZero);
  // First and second index of stored position n (1 to 6).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

  // Temporary a (x) b: a twin when a == b, else a Tenseur_ns3; both of dimension 3.
  static typename V::Tenseur& Prod_tensoriel(const typename V::Coord& a, const typename V::Coord& b);

  // Same text as Ecriture / Lecture (the twins' operator<< and operator>>).
  static std::ostream& Ecrit(std::ostream& sort, const typename V::Soi& A);
  static std::istream& Lit(std::istream& entree, typename V::Soi& A);

 protected:
  using V::Tenseur::dimension;
  // Bodies of the twins' Monte2Indices / MontePremierIndice / MonteDernierIndice (BB)
  // and Baisse2Indices / BaissePremierIndice / BaisseDernierIndice (HH).
  typename V::TenseurD& Change2Indices() const;
  typename V::Mixte1& ChangePremierIndice() const;
  typename V::Mixte2& ChangeDernierIndice() const;
  // The inverse written into res (another tensor than this one), without a temporary.
  void Inverse_vers(typename V::Duale& res) const;

 private:
  // Stored position (from 0) of (i, j).
  static const int pos3[3][3];
  // Own class name followed by suite (error texts).
  static std::string Texte(const char* suite);
  // Symmetric part of a code -3 argument into s.
  static void PartieSymetrique(const typename V::Tenseur& B, double* s);
  // A non-symmetric argument that fails the test: shown above print level 5, then reported.
  [[noreturn]] void NonSymetrique(const typename V::Tenseur& B, const std::string& texte) const;
  // && for every other operand (code -3, or a wrong dimension: Message).
  double Contraction_generale(const typename V::TenseurD& B) const;
  template <class>
  friend class Tenseur3_var;  // the inverse works in the dual twin's block
  ListeReels<Reels6>::iterator bloc;  // the tensor's block in listdouble6()
};

#endif
