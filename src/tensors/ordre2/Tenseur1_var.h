#ifndef TENSEUR1_VAR_H
#define TENSEUR1_VAR_H

// One-dimensional tensor of code 1, written once for its two variances: the twins
// Tenseur1BB and Tenseur1HH derive from Tenseur1_var<Tenseur1_var_BB> and
// Tenseur1_var<Tenseur1_var_HH>. One stored component A11 in a block of listdouble1().
// Temporaries returned by reference are valid until the next LibereTenseur() or the next
// assignment of their variance.
// Below, "own" is the variance of the twin (BB for Tenseur1BB), "dual" the other one.

#include <iosfwd>
#include <list>
#include <string>

#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class Tenseur1BB;
class Tenseur1HH;
class Tenseur1BH;
class Tenseur1HB;

// Variance BB: the types and texts of Tenseur1BB.
struct Tenseur1_var_BB
{
  using Tenseur = TenseurBB;   // base of the twin
  using TenseurD = TenseurHH;  // base of the dual twin
  using Soi = Tenseur1BB;
  using Duale = Tenseur1HH;
  using Coord = CoordonneeB;
  using CoordD = CoordonneeH;
  using Mixte1 = TenseurHB;  // first index changed
  using Mixte1_n = Tenseur1HB;
  using Mixte2 = TenseurBH;  // last index changed
  using Mixte2_n = Tenseur1BH;
  using Maillons = LesMaillonsBB;
  using MaillonsD = LesMaillonsHH;
  using Maillons1 = LesMaillonsHB;
  using Maillons2 = LesMaillonsBH;
  static constexpr const char* nom = "Tenseur1BB";
  static constexpr const char* entete = "Tenseur1BB ";
  // Index error of Coor and operator().
  static constexpr const char* composante = "\nErreur : composante  ";
  static constexpr const char* texte_indice = " Tenseur1BB::OPERATOR() (int,int ) \n";
};

// Variance HH: the types and texts of Tenseur1HH.
struct Tenseur1_var_HH
{
  using Tenseur = TenseurHH;
  using TenseurD = TenseurBB;
  using Soi = Tenseur1HH;
  using Duale = Tenseur1BB;
  using Coord = CoordonneeH;
  using CoordD = CoordonneeB;
  using Mixte1 = TenseurBH;
  using Mixte1_n = Tenseur1BH;
  using Mixte2 = TenseurHB;
  using Mixte2_n = Tenseur1HB;
  using Maillons = LesMaillonsHH;
  using MaillonsD = LesMaillonsBB;
  using Maillons1 = LesMaillonsBH;
  using Maillons2 = LesMaillonsHB;
  static constexpr const char* nom = "Tenseur1HH";
  static constexpr const char* entete = "Tenseur1HH ";
  static constexpr const char* composante = "\nErreur : composante ";
  static constexpr const char* texte_indice = "Tenseur1HH::OPERATOR() (int,int ) \n";
};

template <class V>
class Tenseur1_var : public V::Tenseur
{
 public:
  using V::Tenseur::t;
  using V::Tenseur::Message;

  // A11 = 0.
  Tenseur1_var();
  // A11 = x.
  explicit Tenseur1_var(double x);
  // From a tensor of code 1; another code stops the run.
  Tenseur1_var(const typename V::Tenseur& B);
  // Copy, with a block of its own.
  Tenseur1_var(const Tenseur1_var& B);
  // Gives the block back.
  ~Tenseur1_var() override;
  // Assignment through the virtual operator= (so it frees the own temporaries).
  Tenseur1_var& operator=(const Tenseur1_var& B);

  void Inita(double x) override;
  typename V::Tenseur& operator+(const typename V::Tenseur& B) const override;
  void operator+=(const typename V::Tenseur& B) override;
  typename V::Tenseur& operator-() const override;
  typename V::Tenseur& operator-(const typename V::Tenseur& B) const override;
  void operator-=(const typename V::Tenseur& B) override;
  typename V::Tenseur& operator=(const typename V::Tenseur& B) override;
  typename V::Tenseur& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  typename V::Tenseur& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A_11 v^1 (BB) or A^11 v_1 (HH); v must have dimension 1.
  typename V::Coord operator*(const typename V::CoordD& v) const override;
  // A twin.
  typename V::Tenseur& operator*(const typename V::Mixte1& B) const override;
  // A Tenseur1BH (BB) or Tenseur1HB (HH).
  typename V::Mixte2& operator*(const typename V::TenseurD& B) const override;
  double operator&&(const typename V::TenseurD& B) const override;
  bool operator==(const typename V::Tenseur& B) const override;
  bool operator!=(const typename V::Tenseur& B) const override;
  double Det() const override;
  // The dual twin holding 1 / A11; |A11| <= 1e-16 stops the run.
  typename V::TenseurD& Inverse() const override;
  // A11 = B's component (1,1), whatever B's dimension.
  void Affectation_trans_dimension(const typename V::Tenseur& B, bool plusZero) override;
  typename V::Tenseur& Transpose() const override;
  double MaxiComposante() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // Temporary of the twin's class holding a(1) b(1).
  static typename V::Tenseur& Prod_tensoriel(const typename V::Coord& a, const typename V::Coord& b);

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
  // Any pair but (1,1) stops the run.
  static void Indice(int i, int j);
  ListeReels<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

#endif
