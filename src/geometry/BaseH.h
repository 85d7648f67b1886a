#ifndef BASEH_H
#define BASEH_H

// Local base of 1 to 3 contravariant vectors of a given dimension (the dual frame g^i of a
// point of an element).
//
// The vectors are owned in `v`; `v_coor` holds one plain Coordonnee per vector, viewing
// that vector's block, so that a vector can be handed out as a plain point without a copy.
// Construction, copy, assignment, reading and Affectation_partielle end by re-pointing
// every view (Meme_place_coordonnee); a caller that changes the dimension of a vector
// through CoordoH must call Meme_place_coordonnee (or go through Coordo, which re-points
// the view it returns) before using the views again. The move constructor is deleted: a
// copy must view its own vectors. Every refusal prints its message on standard output and
// stops the run through Sortie(1).

#include <iosfwd>

#include "containers/Tableau.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeH.h"

class BaseB;
class CoordonneeB;
class Mat_pleine;

class BaseH
{
 public:
  // Dimension 3, the three unit vectors.
  BaseH();
  // Dimension n, the n unit vectors (n from 1 to 3).
  explicit BaseH(int n);
  // n vectors of dimension dim; vector i is e_i (n <= dim).
  BaseH(int dim, int n);
  // n vectors of dimension dim, every component s.
  BaseH(int dim, int n, double s);
  // Copies of the vectors of t (1 to 3 of them, each keeping its dimension).
  BaseH(int dim, const Tableau<CoordonneeH>& t);
  // Copies of the first n vectors of t.
  BaseH(int dim, int n, const Tableau<CoordonneeH>& t);
  // Copies the vectors; the views of the copy view the copy's own vectors.
  BaseH(const BaseH& b);
  BaseH(BaseH&&) = delete;
  // Copies dimension and vectors, then re-points the views.
  BaseH& operator=(const BaseH& b);

  // Dimension of the vectors.
  int Dimension() const { return dim; }
  // Number of vectors.
  int NbVecteur() const { return nb_vecteur; }
  // Vector i, read-only (1 <= i <= NbVecteur()); valid while the base lives.
  const CoordonneeH& operator()(int i) const;
  // Vector i, writable; valid while the base lives.
  CoordonneeH& CoordoH(int i);
  // Plain view of vector i, re-pointed first; valid until the vector changes storage.
  const Coordonnee& Coordo(int i) const;
  // Raw components of vector i when i is a vector of this base and the vector has
  // dimension d, else null (inline, for the loops of the metric); valid while the vector
  // keeps its block. i is tested as v(i) tests it (v holds nb_vecteur vectors), so that
  // the compiler keeps a single test.
  const double* Composantes(int i, int d) const
  {
    if (static_cast<unsigned>(i) - 1u >= static_cast<unsigned>(v.Taille())) return nullptr;
    const CoordonneeH& c = v(i);
    return (c.CoordonneeH::Dimension() == d) ? c.Pointeur_coor() : nullptr;
  }
  double* Composantes(int i, int d)
  {
    if (static_cast<unsigned>(i) - 1u >= static_cast<unsigned>(v.Taille())) return nullptr;
    CoordonneeH& c = v(i);
    return (c.CoordonneeH::Dimension() == d) ? c.Pointeur_coor() : nullptr;
  }
  // Raw components of the three vectors at once when the base has three vectors of
  // dimension 3 each, else false with p untouched (inline, one check of the table for the
  // three); valid while the vectors keep their blocks.
  bool Composantes3D(const double* p[3]) const
  {
    if (nb_vecteur != 3 || v.Taille() != 3) return false;
    const CoordonneeH* c = &v(1);
    if (c[0].CoordonneeH::Dimension() != 3 || c[1].CoordonneeH::Dimension() != 3 ||
        c[2].CoordonneeH::Dimension() != 3)
      return false;
    p[0] = c[0].Pointeur_coor(); p[1] = c[1].Pointeur_coor(); p[2] = c[2].Pointeur_coor();
    return true;
  }
  bool Composantes3D(double* p[3])
  {
    if (nb_vecteur != 3 || v.Taille() != 3) return false;
    CoordonneeH* c = &v(1);
    if (c[0].CoordonneeH::Dimension() != 3 || c[1].CoordonneeH::Dimension() != 3 ||
        c[2].CoordonneeH::Dimension() != 3)
      return false;
    p[0] = c[0].Pointeur_coor(); p[1] = c[1].Pointeur_coor(); p[2] = c[2].Pointeur_coor();
    return true;
  }
  // Re-points view i to vector i for every i.
  void Meme_place_coordonnee();

  // res(i)(j) = this(i) . gH(j): the components of this base's vectors on the base dual
  // to gH.
  void Change_repere(const BaseB& gH, BaseH& res) const;
  // Vector i takes the component values of vector i of aH (no metric).
  void Affectation_trans_variance(const BaseB& aH);
  // ap(i) = sum over j of gamma(j)(i) * this(j), i = 1 .. ap.NbVecteur().
  void ChangeBase_theta_vers_Xi(BaseH& ap, const BaseB& gamma) const;
  // A = sum over i of B(i) * this(i): absolute components of the vector whose components
  // on this base are B. Returns A.
  Coordonnee& BaseAbsolue(Coordonnee& A, const CoordonneeB& B) const;
  // Vectors 1 to n become copies of b's (n from 1 to 3, else nothing); with zero, the
  // vectors beyond n are set to 0.
  void Affectation_partielle(int n, const BaseH& b, bool zero);

  // Change to the curvilinear frame of a surface point (this base of dimension 3, its
  // first two vectors used) with the 2 x 2 passage matrix gamma: betaB takes the columns
  // of the inverse of gamma, gammaH the rows of gamma, res the new contravariant vectors;
  // in a 3D problem their third components and vectors are completed (res(3) = res(1) x
  // res(2)). A singular gamma throws ErrResolve_system_lineaire (from its inverse).
  void ChangeBase_curviligne(const Mat_pleine& gamma, BaseB& betaB, BaseH& gammaH, BaseH& res) const;

  // "\n BaseH  dimension: " ... on standard output.
  void Affiche() const;

  friend std::ostream& operator<<(std::ostream& s, const BaseH& b);
  friend std::istream& operator>>(std::istream& s, BaseH& b);

 private:
  int dim = 0;                    // dimension of the vectors
  int nb_vecteur = 0;             // number of vectors, 1 to 3
  Tableau<CoordonneeH> v;        // the vectors, owned
  Tableau<Coordonnee> v_coor;     // one view per vector, on its block

  // Stops when n is not 1 to 3, naming the constructor.
  static void VerifieNombre(int n, const char* ligne);
};

// "BaseH  " dim " " nb " " then the vectors as "Tableau :taille= " n " " and each vector
// in its text form followed by " ".
std::ostream& operator<<(std::ostream& s, const BaseH& b);
// Reads that form ("BaseH" else stop without a message); a dimension or a number of
// vectors outside 1..3, or a table whose count differs from the number of vectors, is a
// read error, detected before anything is sized.
std::istream& operator>>(std::istream& s, BaseH& b);

#endif
