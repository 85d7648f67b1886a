#ifndef BASE_VAR_H
#define BASE_VAR_H

// Local base of 1 to 3 vectors of one variance (BaseB: the natural frame g_i of a point of
// an element; BaseH: the dual frame g^i), of a given dimension.
//
// The vectors are owned in `v`; `v_coor` holds one plain Coordonnee per vector, viewing
// that vector's block, so that a vector can be handed out as a plain point without a copy.
// Construction, copy, assignment, reading and Affectation_partielle end by re-pointing
// every view (Meme_place_coordonnee); a caller that changes the dimension of a vector
// through CoordoB (CoordoH) must call Meme_place_coordonnee (or go through Coordo, which
// re-points the view it returns) before using the views again. The twins delete their
// move constructor: a copy must view its own vectors. Every refusal prints its message on
// standard output and stops the run through Sortie(1).

#include <iosfwd>

#include "containers/Tableau.h"
#include "geometry/Coordonnee.h"

// each twin's header brings its own coordinates (BaseB: CoordonneeB), as before
class CoordonneeB;
class CoordonneeH;
class BaseB;
class BaseH;

// What differs between the twins: their types and the names their messages print.
struct Base_var_B
{
  using Soi = BaseB;
  using Duale = BaseH;
  using Coord = CoordonneeB;
  using CoordDuale = CoordonneeH;
  static constexpr const char* nom = "BaseB";
  static constexpr const char* nom_coord = "CoordonneeB";
  static constexpr const char* nom_coord_duale = "CoordonneeH";
  static constexpr const char* ou_parenthese = "BaseB::OPERATOR() (int ) const \n";
  static constexpr const char* ou_coordo = "BaseB::CoordoB(i) \n";
  static constexpr const char* ou_theta = "\n BaseB::ChangeBase_theta_vers_Xi(BaseB& apB, const BaseH& gammaH)";
  static constexpr const char* theta_nombre =
      "\n erreur en changement de base , le nombre de vecteur de this et gammaH est different\n BaseB::ChangeBase_theta_vers_Xi(BaseB& apB, const BaseH& gammaH)";
};

struct Base_var_H
{
  using Soi = BaseH;
  using Duale = BaseB;
  using Coord = CoordonneeH;
  using CoordDuale = CoordonneeB;
  static constexpr const char* nom = "BaseH";
  static constexpr const char* nom_coord = "CoordonneeH";
  static constexpr const char* nom_coord_duale = "CoordonneeB";
  static constexpr const char* ou_parenthese = "BaseH::OPERATOR() (int i) const \n";
  static constexpr const char* ou_coordo = "BaseH::CoordoH(i)  \n";
  static constexpr const char* ou_theta = "\n BaseH::ChangeBase_theta_vers_Xi(BaseH& apH, const BaseB& gammaB)";
  static constexpr const char* theta_nombre =
      "\n erreur en changement de base , le nombre de vecteur de this et betaB est different\n BaseH::ChangeBase_theta_vers_Xi(BaseB& apH, const BaseH& betaB)";
};

template <class V>
class Base_var
{
 public:
  using Soi = typename V::Soi;
  using Duale = typename V::Duale;
  using Coord = typename V::Coord;
  using CoordDuale = typename V::CoordDuale;

  // Dimension 3, the three unit vectors.
  Base_var();
  // Dimension n, the n unit vectors (n from 1 to 3).
  explicit Base_var(int n);
  // n vectors of dimension dim; vector i is e_i (n <= dim).
  Base_var(int dim, int n);
  // n vectors of dimension dim, every component s.
  Base_var(int dim, int n, double s);
  // Copies of the vectors of t (1 to 3 of them, each keeping its dimension).
  Base_var(int dim, const Tableau<Coord>& t);
  // Copies of the first n vectors of t.
  Base_var(int dim, int n, const Tableau<Coord>& t);
  // Copies the vectors; the views of the copy view the copy's own vectors.
  Base_var(const Base_var& b);
  // Copies dimension and vectors, then re-points the views.
  Base_var& operator=(const Base_var& b);

  // Dimension of the vectors.
  int Dimension() const { return dim; }
  // Number of vectors.
  int NbVecteur() const { return nb_vecteur; }
  // Vector i, read-only (1 <= i <= NbVecteur()); valid while the base lives.
  const Coord& operator()(int i) const;
  // Plain view of vector i, re-pointed first; valid until the vector changes storage.
  const Coordonnee& Coordo(int i) const;
  // Raw components of vector i when i is a vector of this base and the vector has
  // dimension d, else null (inline, for the loops of the metric); valid while the vector
  // keeps its block. i is tested as v(i) tests it (v holds nb_vecteur vectors), so that
  // the compiler keeps a single test.
  const double* Composantes(int i, int d) const
  {
    if (static_cast<unsigned>(i) - 1u >= static_cast<unsigned>(v.Taille())) return nullptr;
    const Coord& c = v(i);
    return (c.Coord::Dimension() == d) ? c.Pointeur_coor() : nullptr;
  }
  double* Composantes(int i, int d)
  {
    if (static_cast<unsigned>(i) - 1u >= static_cast<unsigned>(v.Taille())) return nullptr;
    Coord& c = v(i);
    return (c.Coord::Dimension() == d) ? c.Pointeur_coor() : nullptr;
  }
  // Raw components of the three vectors at once when the base has three vectors of
  // dimension 3 each, else false with p untouched (inline, one check of the table for the
  // three); valid while the vectors keep their blocks.
  bool Composantes3D(const double* p[3]) const
  {
    if (nb_vecteur != 3 || v.Taille() != 3) return false;
    const Coord* c = &v(1);
    if (c[0].Coord::Dimension() != 3 || c[1].Coord::Dimension() != 3 || c[2].Coord::Dimension() != 3)
      return false;
    p[0] = c[0].Pointeur_coor(); p[1] = c[1].Pointeur_coor(); p[2] = c[2].Pointeur_coor();
    return true;
  }
  bool Composantes3D(double* p[3])
  {
    if (nb_vecteur != 3 || v.Taille() != 3) return false;
    Coord* c = &v(1);
    if (c[0].Coord::Dimension() != 3 || c[1].Coord::Dimension() != 3 || c[2].Coord::Dimension() != 3)
      return false;
    p[0] = c[0].Pointeur_coor(); p[1] = c[1].Pointeur_coor(); p[2] = c[2].Pointeur_coor();
    return true;
  }
  // Re-points view i to vector i for every i.
  void Meme_place_coordonnee();

  // res(i)(j) = this(i) . gH(j): the components of this base's vectors on the base dual
  // to gH.
  void Change_repere(const Duale& gH, Soi& res) const;
  // Vector i takes the component values of vector i of aH (no metric).
  void Affectation_trans_variance(const Duale& aH);
  // ap(i) = sum over j of gamma(j)(i) * this(j), i = 1 .. ap.NbVecteur().
  void ChangeBase_theta_vers_Xi(Soi& ap, const Duale& gamma) const;
  // A = sum over i of B(i) * this(i): absolute components of the vector whose components
  // on this base are B. Returns A.
  Coordonnee& BaseAbsolue(Coordonnee& A, const CoordDuale& B) const;
  // Vectors 1 to n become copies of b's (n from 1 to 3, else nothing); with zero, the
  // vectors beyond n are set to 0.
  void Affectation_partielle(int n, const Soi& b, bool zero);

  // "\n BaseB  dimension: " ... on standard output.
  void Affiche() const;

 protected:
  int dim = 0;                    // dimension of the vectors
  int nb_vecteur = 0;             // number of vectors, 1 to 3
  Tableau<Coord> v;               // the vectors, owned
  Tableau<Coordonnee> v_coor;     // one view per vector, on its block

  // Vector i, writable (CoordoB, CoordoH); valid while the base lives.
  Coord& CoordoVar(int i);
  // Stops when n is not 1 to 3, naming the constructor: "nom::nom" a, then, with b,
  // the name of the vectors' class and b.
  static void VerifieNombre(int n, const char* a, const char* b = nullptr);
  // The text form and its reading (operator<<, operator>> of each twin).
  static std::ostream& Ecrit(std::ostream& s, const Base_var& b);
  static std::istream& Lit(std::istream& s, Base_var& b);
};

#endif
