#ifndef TENSEUR2_VAR_H
#define TENSEUR2_VAR_H

// Symmetric two-dimensional tensor of code 2, written once for its two variances: the
// twins Tenseur2BB and Tenseur2HH derive from Tenseur2_var<Tenseur2_var_BB> and
// Tenseur2_var<Tenseur2_var_HH>. Three stored components in a block of listdouble3(),
// order 11, 22, 12; (1,2) and (2,1) share one slot. Temporaries returned by reference
// are valid until the next LibereTenseur() or the next assignment of their variance.
// Below, "own" is the variance of the twin (BB for Tenseur2BB), "dual" the other one.

#include <iosfwd>
#include <list>
#include <string>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class ChangementIndex;
class Tenseur2BB;
class Tenseur2HH;
class Tenseur2BH;
class Tenseur2HB;
class Tenseur3BB;
class Tenseur3HH;
class Tenseur_ns2BB;
class Tenseur_ns2HH;

// Variance BB: the types and texts of Tenseur2BB.
struct Tenseur2_var_BB
{
  using Tenseur = TenseurBB;   // base of the twin
  using TenseurD = TenseurHH;  // base of the dual twin
  using Soi = Tenseur2BB;
  using Duale = Tenseur2HH;
  using Ns = Tenseur_ns2BB;
  using Tenseur3 = Tenseur3BB;
  using Coord = CoordonneeB;
  using CoordD = CoordonneeH;
  using Mixte1 = TenseurHB;  // first index changed
  using Mixte1_n = Tenseur2HB;
  using Mixte2 = TenseurBH;  // last index changed
  using Mixte2_n = Tenseur2BH;
  using Maillons = LesMaillonsBB;
  using MaillonsD = LesMaillonsHH;
  using Maillons1 = LesMaillonsHB;
  using Maillons2 = LesMaillonsBH;
  static constexpr const char* nom = "Tenseur2BB";
  static constexpr const char* entete = "Tenseur2BB ";
  static constexpr const char* nom_base = "TenseurBB";
  static constexpr const char* var = "BB";
  static constexpr const char* texte_indice = "TenseurBB::OPERATOR() ( const int, const int )  const\n";
  // A null determinant in Inverse also writes the tensor.
  static constexpr bool ecrit_si_determinant_nul = true;
};

// Variance HH: the types and texts of Tenseur2HH.
struct Tenseur2_var_HH
{
  using Tenseur = TenseurHH;
  using TenseurD = TenseurBB;
  using Soi = Tenseur2HH;
  using Duale = Tenseur2BB;
  using Ns = Tenseur_ns2HH;
  using Tenseur3 = Tenseur3HH;
  using Coord = CoordonneeH;
  using CoordD = CoordonneeB;
  using Mixte1 = TenseurBH;
  using Mixte1_n = Tenseur2BH;
  using Mixte2 = TenseurHB;
  using Mixte2_n = Tenseur2HB;
  using Maillons = LesMaillonsHH;
  using MaillonsD = LesMaillonsBB;
  using Maillons1 = LesMaillonsBH;
  using Maillons2 = LesMaillonsHB;
  static constexpr const char* nom = "Tenseur2HH";
  static constexpr const char* entete = "Tenseur2HH ";
  static constexpr const char* nom_base = "TenseurHH";
  static constexpr const char* var = "HH";
  static constexpr const char* texte_indice = "TenseurHH::OPERATOR() ( const int, const int ) const \n";
  static constexpr bool ecrit_si_determinant_nul = false;
};

template <class V>
class Tenseur2_var : public V::Tenseur
{
 public:
  using V::Tenseur::t;
  using V::Tenseur::Message;

  // Zero tensor.
  Tenseur2_var();
  // Every component x.
  explicit Tenseur2_var(double x);
  // Components in storage order 11, 22, 12.
  Tenseur2_var(double x11, double x22, double x12);
  // From a tensor of code 2, or the symmetric part of one of code -2; another code
  // stops the run.
  Tenseur2_var(const typename V::Tenseur& B);
  // Copy, with a block of its own.
  Tenseur2_var(const Tenseur2_var& B);
  // Gives the block back.
  ~Tenseur2_var() override;
  // Assignment through the virtual operator= (so it frees the own temporaries).
  Tenseur2_var& operator=(const Tenseur2_var& B);

  void Inita(double x) override;
  // Code 2: a twin; code -2: B + this.
  typename V::Tenseur& operator+(const typename V::Tenseur& B) const override;
  // Code 2 only.
  void operator+=(const typename V::Tenseur& B) override;
  typename V::Tenseur& operator-() const override;
  // Code 2: a twin; code -2: a Tenseur_ns2 of the own variance.
  typename V::Tenseur& operator-(const typename V::Tenseur& B) const override;
  // Code 2 only.
  void operator-=(const typename V::Tenseur& B) override;
  // Codes 2 and -2 (symmetric part), then frees the own temporaries.
  typename V::Tenseur& operator=(const typename V::Tenseur& B) override;
  typename V::Tenseur& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  typename V::Tenseur& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A_ij v^j (BB) or A^ij v_j (HH); v must have dimension 2.
  typename V::Coord operator*(const typename V::CoordD& v) const override;
  // Code 2: a twin, or a Tenseur_ns2 when the product is not symmetric (the twin then
  // stays registered too).
  typename V::Tenseur& operator*(const typename V::Mixte1& B) const override;
  // Codes 2 and -2: a Tenseur2BH (BB) or Tenseur2HB (HH).
  typename V::Mixte2& operator*(const typename V::TenseurD& B) const override;
  double operator&&(const typename V::TenseurD& B) const override;
  bool operator==(const typename V::Tenseur& B) const override;
  bool operator!=(const typename V::Tenseur& B) const override;
  double Det() const override;
  // The dual twin, by CRAMER or LU_EQUILIBRE.
  typename V::TenseurD& Inverse() const override;
  // Codes 1, 2, -2, 3, -3.
  void Affectation_trans_dimension(const typename V::Tenseur& B, bool plusZero) override;
  typename V::Tenseur& Transpose() const override;
  double MaxiComposante() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // 11, 22, 12 become B's 11, 22, 21.
  void Affectation_3D_a_2D(const typename V::Tenseur3& B);
  // First and second index of stored position n (1 to 3).
  static int idx_i(int n);
  static int idx_j(int n);
  // The index map of the class (built on first use, never destroyed).
  static const ChangementIndex& cdex();

  // Temporary a (x) b: a twin when a == b, else a Tenseur_ns2; both of dimension 2.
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

 private:
  // Own class name followed by suite (error texts).
  static std::string Texte(const char* suite);
  // True when a code -2 argument counts as non-symmetric.
  static bool NonSymetrique(const typename V::Tenseur& B);
  // Inverse of a tensor whose determinant is null: reported, ErrInverseSinguliere thrown.
  [[noreturn]] void DeterminantNulInverse() const;
  template <class>
  friend class Tenseur2_var;  // the inverse works in the dual twin's block
  ListeReels<Reels3>::iterator bloc;  // the tensor's block in listdouble3()
};

#endif
