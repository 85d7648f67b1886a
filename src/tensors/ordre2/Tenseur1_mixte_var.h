#ifndef TENSEUR1_MIXTE_VAR_H
#define TENSEUR1_MIXTE_VAR_H

// The body shared by the one-dimensional mixed tensors Tenseur1BH and Tenseur1HB, code 1:
// one stored component A11 in a block of listdouble1(). Temporaries returned by
// reference are valid until the next LibereTenseur() or the next assignment of their
// variance. Var gives the types and the texts of one variance (Tenseur1_mixte_var_BH,
// Tenseur1_mixte_var_HB).

#include <iosfwd>
#include <list>
#include <string>

#include "containers/Tableau.h"
#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur.h"

class Mat_pleine;
class Coordonnee;
class Tenseur1BB;
class Tenseur1BH;
class Tenseur1HB;
class Tenseur1HH;

struct Tenseur1_mixte_var_BH {
  using Tenseur = TenseurBH;       // the base: this variance
  using Soi = Tenseur1BH;
  using Maillons = LesMaillonsBH;
  using Transpose = TenseurHB;     // the transpose: the other mixed variance
  using Soi_transpose = Tenseur1HB;
  using Maillons_transpose = LesMaillonsHB;
  using Pur = TenseurBB;           // product by a tensor of the first index's variance
  using Pur1 = Tenseur1BB;
  using Maillons_pur = LesMaillonsBB;
  using Coord = CoordonneeB;       // the vector of the first index
  using Coord_duale = CoordonneeH;
  static constexpr const char* nom = "Tenseur1BH";
  static constexpr const char* entete = "Tenseur1BH ";  // of the text form
  // The text where the twins part.
  static constexpr const char* message_construction = "Tenseur1BH::Tenseur1BH ( etc..";
};

struct Tenseur1_mixte_var_HB {
  using Tenseur = TenseurHB;
  using Soi = Tenseur1HB;
  using Maillons = LesMaillonsHB;
  using Transpose = TenseurBH;
  using Soi_transpose = Tenseur1BH;
  using Maillons_transpose = LesMaillonsBH;
  using Pur = TenseurHH;
  using Pur1 = Tenseur1HH;
  using Maillons_pur = LesMaillonsHH;
  using Coord = CoordonneeH;
  using Coord_duale = CoordonneeB;
  static constexpr const char* nom = "Tenseur1HB";
  static constexpr const char* entete = "Tenseur1HB ";
  static constexpr const char* message_construction = "Tenseur1HB::Tenseur1HB  ( etc..";
};

template <class Var>
class Tenseur1_mixte_var : public Var::Tenseur
{
  using TV = typename Var::Tenseur;
  using Soi = typename Var::Soi;

 public:
  using TV::Message;
  using TV::t;

  // A11 = 0. Inline, as the destructor: every temporary goes through them.
  Tenseur1_mixte_var() : bloc(NouveauBloc(listdouble1()))
  {
    dimension = 1;
    t = bloc->val;
  }
  // A11 = x.
  explicit Tenseur1_mixte_var(double x);
  // From a tensor of code 1; another code stops the run.
  Tenseur1_mixte_var(const TV& B);
  // Copy, with a block of its own.
  Tenseur1_mixte_var(const Tenseur1_mixte_var& B);
  // Gives the block back.
  ~Tenseur1_mixte_var() override { RendBloc(listdouble1(), bloc); }
  // Assignment through the virtual operator= (so it frees the temporaries of the variance).
  Tenseur1_mixte_var& operator=(const Tenseur1_mixte_var& B);

  void Inita(double x) override;
  TV& operator+(const TV& B) const override;
  void operator+=(const TV& B) override;
  TV& operator-(const TV& B) const override;
  TV& operator-() const override;
  void operator-=(const TV& B) override;
  TV& operator=(const TV& B) override;
  TV& operator*(const double& x) const override;
  void operator*=(const double& x) override;
  TV& operator/(const double& x) const override;
  void operator/=(const double& x) override;
  // A_i^j v_j (BH), A^i_j v^j (HB); v must have dimension 1.
  typename Var::Coord operator*(const typename Var::Coord& v) const override;
  // A Tenseur1BB (BH), a Tenseur1HH (HB).
  typename Var::Pur& operator*(const typename Var::Pur& B) const override;
  // A tensor of this class.
  TV& operator*(const TV& B) const override;
  double operator&&(const TV& B) const override;
  bool operator==(const TV& B) const override;
  bool operator!=(const TV& B) const override;
  // A tensor of this class holding 1 / A11; |A11| <= 1e-16 stops the run.
  TV& Inverse() const override;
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
  void Affectation_trans_dimension(const TV& B, bool plusZero) override;
  // A tensor of the other mixed variance (Tenseur1HB for a Tenseur1BH, and back).
  typename Var::Transpose& Transpose() const override;
  // Nothing to do in one dimension.
  void PermuteHautBas() override;
  double MaxiComposante() const override;
  double& Coor(int i, int j) override;
  double operator()(int i, int j) const override;
  void Lecture(std::istream& entree) override;
  void Ecriture(std::ostream& sort) const override;

  // Temporary of this class holding a(1) b(1).
  static TV& Prod_tensoriel(const typename Var::Coord& a, const typename Var::Coord_duale& b);

 protected:
  using TV::dimension;

 private:
  // The class name followed by texte.
  static std::string Nom(const char* texte) { return std::string(Var::nom) + texte; }
  // Any pair but (1,1) stops the run.
  static void Indice(int i, int j);
  ListeReels<Reels1>::iterator bloc;  // the tensor's block in listdouble1()
};

extern template class Tenseur1_mixte_var<Tenseur1_mixte_var_BH>;
extern template class Tenseur1_mixte_var<Tenseur1_mixte_var_HB>;

#endif
