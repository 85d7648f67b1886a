/*
 * Builds, copies, reads, writes and transforms the local bases, with one body for both variances
 * through the traits parameter V. The vectors live in v, and v_coor holds plain views on their
 * blocks; the methods that replace blocks finish with Meme_place_coordonnee so that the views
 * follow. The transformations write values into vectors that already exist, so their targets must
 * arrive with the right sizes. A size or index refused here prints its message and ends in
 * Sortie(1).
 */
#include "geometry/Base_var.h"

#include <iostream>
#include <string>

#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"

namespace base_var {

// The attribute rests on Sortie never returning: the accessors go straight on to v(i) after their
// test.
[[noreturn]] void ComposanteInexistante(int i, const char* ligne, const char* suite = "")
{
  std::cout << "\nErreur : composante inexistante !\n" << " i = " << i << "\n" << ligne << suite;
  Sortie(1);
}

[[noreturn]] void ErreurLecture(const char* nom, const char* quoi, int n)
{
  std::cout << "\n *** erreur en lecture d'une base, " << quoi << " lu(e) non valide : " << n
            << "\n operator >> (istream & ent, " << nom << " & b) " << std::endl;
  Sortie(1);
}

}  // namespace base_var

template <class V>
void Base_var<V>::VerifieNombre(int n, const char* a, const char* b)
{
  if (n < 1 || n > 3)
  {
    std::cout << "\n ** erreur en dimensionnement d'une base, le nombre de vecteur = 0"
              << "\n " << V::nom << "::" << V::nom << a;
    if (b != nullptr) std::cout << V::nom_coord << b;
    Sortie(1);
  }
}

template <class V>
Base_var<V>::Base_var() : dim(3), nb_vecteur(3), v(3), v_coor(3)
{
  v(1) = Coord(1., 0., 0.);
  v(2) = Coord(0., 1., 0.);
  v(3) = Coord(0., 0., 1.);
  // Comes last, because assigning a vector may give it another block and a view taken earlier
  // would keep the old address.
  Meme_place_coordonnee();
}

template <class V>
Base_var<V>::Base_var(int n) : dim(n), nb_vecteur(n)
{
  VerifieNombre(n, " (int dim)");
  v.Change_taille(n);
  v_coor.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    v(i) = Coord(n);
    v(i)(i) = 1.;
  }
  Meme_place_coordonnee();
}

template <class V>
Base_var<V>::Base_var(int dime, int n) : dim(dime), nb_vecteur(n)
{
  VerifieNombre(n, " (int dim,int n)");
  v.Change_taille(n);
  v_coor.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    v(i) = Coord(dime);
    v(i)(i) = 1.;  // stops when n exceeds dim
  }
  Meme_place_coordonnee();
}

template <class V>
Base_var<V>::Base_var(int dime, int n, double s) : dim(dime), nb_vecteur(n)
{
  VerifieNombre(n, " (int dim,int n,double s)");
  v.Change_taille(n);
  v_coor.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    v(i) = Coord(dime);
    for (int j = 1; j <= dime; ++j) v(i)(j) = s;
  }
  Meme_place_coordonnee();
}

// dime is stored as given, while each vector keeps its own dimension. ChangeBase_theta_vers_Xi
// reads the vectors up to dim, so the caller has to pass a dime that matches them.
template <class V>
Base_var<V>::Base_var(int dime, const Tableau<Coord>& t) : dim(dime), nb_vecteur(t.Taille())
{
  VerifieNombre(nb_vecteur, " (int dim,const Tableau<", " > & v1)");
  v = t;
  v_coor.Change_taille(nb_vecteur);
  Meme_place_coordonnee();
}

template <class V>
Base_var<V>::Base_var(int dime, int n, const Tableau<Coord>& t) : dim(dime), nb_vecteur(n)
{
  VerifieNombre(n, " (int dim,int n)");
  // t may be longer than n: with 3 vectors in t and n = 2, the third is ignored.
  if (t.Taille() < n)
  {
    std::cout << "\nErreur : la taille relative est > a la taille du tableau  !\n"
              << " nb_vevteur = " << n << " v1.Taille = " << t.Taille() << "\n"
              << V::nom << "::" << V::nom << " (int dim,int n,Tableau<" << V::nom_coord << " >  v1) \n";
    Sortie(1);
  }
  v.Change_taille(n);
  v_coor.Change_taille(n);
  for (int i = 1; i <= n; ++i) v(i) = t(i);
  Meme_place_coordonnee();
}

// v_coor is sized but not copied: a copied Coordonnee allocates a block of its own, so it would
// hold numbers detached from v.
template <class V>
Base_var<V>::Base_var(const Base_var& b) : dim(b.dim), nb_vecteur(b.nb_vecteur), v(b.v), v_coor(b.nb_vecteur)
{
  Meme_place_coordonnee();
}

template <class V>
Base_var<V>& Base_var<V>::operator=(const Base_var& b)
{
  if (this == &b) return *this;
  dim = b.dim;
  nb_vecteur = b.nb_vecteur;
  // vectors of another dimension change their blocks: empty the views first so that
  // they never designate a freed block
  for (int i = 1; i <= v_coor.Taille(); ++i) v_coor(i).Change_place(0, nullptr);
  v_coor.Change_taille(nb_vecteur);
  v = b.v;
  Meme_place_coordonnee();
  return *this;
}

template <class V>
const typename V::Coord& Base_var<V>::operator()(int i) const
{
  if (i < 1 || i > nb_vecteur) base_var::ComposanteInexistante(i, V::ou_parenthese);
  return v(i);
}

template <class V>
typename V::Coord& Base_var<V>::CoordoVar(int i)
{
  if (i < 1 || i > nb_vecteur) base_var::ComposanteInexistante(i, V::ou_coordo);
  return v(i);
}

template <class V>
const Coordonnee& Base_var<V>::Coordo(int i) const
{
  if (i < 1 || i > nb_vecteur) base_var::ComposanteInexistante(i, V::nom, "::Coordo(int i) \n");
  // Meme_place returns at once when the view already has this block and dimension, so refreshing
  // on each call costs little.
  v_coor(i).Meme_place(v(i));
  return v_coor(i);
}

template <class V>
void Base_var<V>::Meme_place_coordonnee()
{
  for (int i = 1; i <= nb_vecteur; ++i) v_coor(i).Meme_place(v(i));
}

// Only values of res are written, so its blocks stay in place and its views need no refresh. res
// must be another base than this one: v(i) is read again for each j, after earlier components of
// res.v(i) have been stored.
template <class V>
void Base_var<V>::Change_repere(const Duale& gH, Soi& res) const
{
  if (dim != gH.Dimension())
  {
    std::cout << "\nErreur : dimension de this " << dim << " est differente de celle de la nouvelle base  "
              << gH.Dimension() << " !\n" << V::nom << "::Change_repere(... \n";
    Sortie(1);
  }
  if (nb_vecteur != res.nb_vecteur)
  {
    std::cout << "\nErreur : le nombre de vecteur de this " << nb_vecteur
              << " est different de celui de la base que l'on cherche a calculer " << res.nb_vecteur << " !\n"
              << V::nom << "::Change_repere(... \n";
    Sortie(1);
  }
  for (int i = 1; i <= nb_vecteur; ++i)
    for (int j = 1; j <= dim; ++j) res.v(i)(j) = v(i) * gH(j);
}

template <class V>
void Base_var<V>::Affectation_trans_variance(const Duale& aH)
{
  if (dim != aH.Dimension() || nb_vecteur != aH.NbVecteur())
  {
    std::cout << "\nErreur : dimension de this " << dim << " difference de celle de la base a affecter: "
              << aH.Dimension() << " ou nombre de vecteur de this " << nb_vecteur
              << " different de celle de la base a affecter: " << aH.NbVecteur() << " !\n"
              << V::nom << "::Affectation_trans_variance(... \n";
    Sortie(1);
  }
  for (int i = 1; i <= nb_vecteur; ++i)
  {
    // Coordo re-points the view, then the writes go through v_coor(i), which shares the block of
    // v(i). The vector itself therefore changes, although v is not named here.
    const Coordonnee& vue = Coordo(i);
    for (int j = 1; j <= vue.Dimension(); ++j) v_coor(i)(j) = aH(i)(j);
  }
}

// With two vectors, gamma(1)(1) = 2 and gamma(2)(1) = 3 give ap(1) = 2 v(1) + 3 v(2). ap may have
// another number of vectors than this base, provided each gamma(j) has that many components. ap
// must not be this base, because each target is cleared before the sum reads v.
template <class V>
void Base_var<V>::ChangeBase_theta_vers_Xi(Soi& ap, const Duale& gamma) const
{
  if (ap.dim != dim)
  {
    std::cout << "\n erreur en changement de base , la dimension des vecteurs de la base resultante " << ap.dim
              << " est differente de celle initiale " << dim
              << V::ou_theta;
    Sortie(1);
  }
  if (gamma.NbVecteur() != nb_vecteur)
  {
    std::cout << V::theta_nombre;
    Sortie(1);
  }
  for (int i = 1; i <= ap.nb_vecteur; ++i)
  {
    Coord& a = ap.v(i);
    a.Zero();
    // component by component: no temporary vector
    for (int j = 1; j <= nb_vecteur; ++j)
    {
      const double g = gamma(j)(i);
      const Coord& vj = v(j);
      for (int c = 1; c <= dim; ++c) a(c) += g * vj(c);
    }
  }
}

// B has one component per vector and A one per component of those vectors, so their sizes can
// differ: v(1) = (1,0,0), v(2) = (0,1,0) and B = (2,5) give A = (2,5,0).
template <class V>
Coordonnee& Base_var<V>::BaseAbsolue(Coordonnee& A, const CoordDuale& B) const
{
  if (B.Dimension() != nb_vecteur)
  {
    std::cout << "\n erreur, le nombre de vecteur de la base: " << nb_vecteur << ",  est different du nombre de coordonnee "
              << " de B : " << B.Dimension() << "\n " << V::nom << "::BaseAbsolue(Coordonnee & A,const " << V::nom_coord_duale << " & B)";
    Sortie(1);
  }
  if (A.Dimension() != dim)
  {
    std::cout << "\n erreur, la dimension de A : " << A.Dimension() << ",  est differente de la dimension "
              << " des vecteurs de la base  : " << dim << "\n " << V::nom << "::BaseAbsolue(Coordonnee & A,const " << V::nom_coord_duale << " & B)";
    Sortie(1);
  }
  A.Zero();
  for (int i = 1; i <= nb_vecteur; ++i) A += B(i) * Coordo(i);
  return A;
}

template <class V>
void Base_var<V>::Affectation_partielle(int n, const Soi& b, bool zero)
{
  if (n > nb_vecteur || n > b.nb_vecteur)
  {
    std::cout << "\n*** affectation partielle impossible: nb_vecteur_a_affecter = " << n << " et nb_vecteur = "
              << nb_vecteur << " et B.nb_vecteur = " << b.nb_vecteur
              << "\n " << V::nom << "::Affectation_partielle(int nb_vecteur_a_affecter,... ";
    Sortie(1);
  }
  if (n >= 1 && n <= 3)
    for (int i = 1; i <= n; ++i) v(i) = b.v(i);
  // With three vectors and n = 1, vectors 2 and 3 are cleared. A negative n counts as 0, so the
  // loop then starts at vector 1 and clears the whole base.
  if (zero)
    for (int i = (n > 0 ? n : 0) + 1; i <= nb_vecteur; ++i) v(i).Zero();
  // a copied vector of another dimension has a new block
  Meme_place_coordonnee();
}

template <class V>
void Base_var<V>::Affiche() const
{
  std::cout << "\n " << V::nom << "  dimension: " << dim << " nombre de vecteurs : " << nb_vecteur << " "
            << "\n les vecteurs de la base: " << v;
}

template <class V>
std::ostream& Base_var<V>::Ecrit(std::ostream& s, const Base_var& b)
{
  // Keep in step with Lit, which expects the same order and reads the opening words of the table
  // itself.
  s << V::nom << "  " << b.dim << " " << b.nb_vecteur << " " << b.v;
  return s;
}

// The counts are checked before b is modified. Two vectors of dimension 3 open with the name, 3
// and 2, then the word Tableau, one more word that is dropped untested, and the count 2 again.
template <class V>
std::istream& Base_var<V>::Lit(std::istream& s, Base_var& b)
{
  std::string mot;
  s >> mot;
  if (mot != V::nom) SortieMotInattendu(mot, V::nom);
  int dime = 0, nb = 0;
  s >> dime >> nb;
  if (!s || dime < 1 || dime > 3) base_var::ErreurLecture(V::nom, "la dimension", dime);
  if (nb < 1 || nb > 3) base_var::ErreurLecture(V::nom, "le nombre de vecteurs", nb);
  // the table of vectors, read here so that its count is checked before sizing
  s >> mot;
  if (mot != "Tableau") SortieMotInattendu(mot, "Tableau");
  int n = -1;
  s >> mot >> n;
  if (!s || n != nb) base_var::ErreurLecture(V::nom, "le nombre de vecteurs du tableau", n);
  // As in operator=, the views are emptied before v is resized, since that can free the blocks
  // they designate.
  for (int i = 1; i <= b.v_coor.Taille(); ++i) b.v_coor(i).Change_place(0, nullptr);
  b.v_coor.Change_taille(nb);
  b.v.Change_taille(nb);
  b.dim = dime;
  b.nb_vecteur = nb;
  for (int i = 1; i <= nb; ++i) s >> b.v(i);
  b.Meme_place_coordonnee();
  return s;
}

// The member bodies are defined in this .cc, so another traits struct would need its own line here
// to link.
template class Base_var<Base_var_B>;
template class Base_var<Base_var_H>;
