#include "geometry/BaseB.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeH.h"

namespace {

[[noreturn]] void ComposanteInexistante(int i, const char* ligne)
{
  std::cout << "\nErreur : composante inexistante !\n" << " i = " << i << "\n" << ligne;
  Sortie(1);
}

[[noreturn]] void ErreurLecture(const char* quoi, int n)
{
  std::cout << "\n *** erreur en lecture d'une base, " << quoi << " lu(e) non valide : " << n
            << "\n operator >> (istream & ent, BaseB & b) " << std::endl;
  Sortie(1);
}

}  // namespace

void BaseB::VerifieNombre(int n, const char* ligne)
{
  if (n < 1 || n > 3)
  {
    std::cout << "\n ** erreur en dimensionnement d'une base, le nombre de vecteur = 0" << ligne;
    Sortie(1);
  }
}

BaseB::BaseB() : dim(3), nb_vecteur(3), v(3), v_coor(3)
{
  v(1) = CoordonneeB(1., 0., 0.);
  v(2) = CoordonneeB(0., 1., 0.);
  v(3) = CoordonneeB(0., 0., 1.);
  Meme_place_coordonnee();
}

BaseB::BaseB(int n) : dim(n), nb_vecteur(n)
{
  VerifieNombre(n, "\n BaseB::BaseB (int dim)");
  v.Change_taille(n);
  v_coor.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    v(i) = CoordonneeB(n);
    v(i)(i) = 1.;
  }
  Meme_place_coordonnee();
}

BaseB::BaseB(int dime, int n) : dim(dime), nb_vecteur(n)
{
  VerifieNombre(n, "\n BaseB::BaseB (int dim,int n)");
  v.Change_taille(n);
  v_coor.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    v(i) = CoordonneeB(dime);
    v(i)(i) = 1.;  // stops when n exceeds dim
  }
  Meme_place_coordonnee();
}

BaseB::BaseB(int dime, int n, double s) : dim(dime), nb_vecteur(n)
{
  VerifieNombre(n, "\n BaseB::BaseB (int dim,int n,double s)");
  v.Change_taille(n);
  v_coor.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    v(i) = CoordonneeB(dime);
    for (int j = 1; j <= dime; ++j) v(i)(j) = s;
  }
  Meme_place_coordonnee();
}

BaseB::BaseB(int dime, const Tableau<CoordonneeB>& t) : dim(dime), nb_vecteur(t.Taille())
{
  VerifieNombre(nb_vecteur, "\n BaseB::BaseB (int dim,const Tableau<CoordonneeB > & v1)");
  v = t;
  v_coor.Change_taille(nb_vecteur);
  Meme_place_coordonnee();
}

BaseB::BaseB(int dime, int n, const Tableau<CoordonneeB>& t) : dim(dime), nb_vecteur(n)
{
  VerifieNombre(n, "\n BaseB::BaseB (int dim,int n)");
  if (t.Taille() < n)
  {
    std::cout << "\nErreur : la taille relative est > a la taille du tableau  !\n"
              << " nb_vevteur = " << n << " v1.Taille = " << t.Taille() << "\n"
              << "BaseB::BaseB (int dim,int n,Tableau<CoordonneeB >  v1) \n";
    Sortie(1);
  }
  v.Change_taille(n);
  v_coor.Change_taille(n);
  for (int i = 1; i <= n; ++i) v(i) = t(i);
  Meme_place_coordonnee();
}

BaseB::BaseB(const BaseB& b) : dim(b.dim), nb_vecteur(b.nb_vecteur), v(b.v), v_coor(b.nb_vecteur)
{
  Meme_place_coordonnee();
}

BaseB& BaseB::operator=(const BaseB& b)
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

const CoordonneeB& BaseB::operator()(int i) const
{
  if (i < 1 || i > nb_vecteur) ComposanteInexistante(i, "BaseB::OPERATOR() (int ) const \n");
  return v(i);
}

CoordonneeB& BaseB::CoordoB(int i)
{
  if (i < 1 || i > nb_vecteur) ComposanteInexistante(i, "BaseB::CoordoB(i) \n");
  return v(i);
}

const Coordonnee& BaseB::Coordo(int i) const
{
  if (i < 1 || i > nb_vecteur) ComposanteInexistante(i, "BaseB::Coordo(int i) \n");
  v_coor(i).Meme_place(v(i));
  return v_coor(i);
}

void BaseB::Meme_place_coordonnee()
{
  for (int i = 1; i <= nb_vecteur; ++i) v_coor(i).Meme_place(v(i));
}

void BaseB::Change_repere(const BaseH& gH, BaseB& res) const
{
  if (dim != gH.Dimension())
  {
    std::cout << "\nErreur : dimension de this " << dim << " est differente de celle de la nouvelle base  "
              << gH.Dimension() << " !\n" << "BaseB::Change_repere(... \n";
    Sortie(1);
  }
  if (nb_vecteur != res.nb_vecteur)
  {
    std::cout << "\nErreur : le nombre de vecteur de this " << nb_vecteur
              << " est different de celui de la base que l'on cherche a calculer " << res.nb_vecteur << " !\n"
              << "BaseB::Change_repere(... \n";
    Sortie(1);
  }
  for (int i = 1; i <= nb_vecteur; ++i)
    for (int j = 1; j <= dim; ++j) res.v(i)(j) = v(i) * gH(j);
}

void BaseB::Affectation_trans_variance(const BaseH& aH)
{
  if (dim != aH.Dimension() || nb_vecteur != aH.NbVecteur())
  {
    std::cout << "\nErreur : dimension de this " << dim << " difference de celle de la base a affecter: "
              << aH.Dimension() << " ou nombre de vecteur de this " << nb_vecteur
              << " different de celle de la base a affecter: " << aH.NbVecteur() << " !\n"
              << "BaseB::Affectation_trans_variance(... \n";
    Sortie(1);
  }
  for (int i = 1; i <= nb_vecteur; ++i)
  {
    const Coordonnee& vue = Coordo(i);
    for (int j = 1; j <= vue.Dimension(); ++j) v_coor(i)(j) = aH(i)(j);
  }
}

void BaseB::ChangeBase_theta_vers_Xi(BaseB& ap, const BaseH& gamma) const
{
  if (ap.dim != dim)
  {
    std::cout << "\n erreur en changement de base , la dimension des vecteurs de la base resultante " << ap.dim
              << " est differente de celle initiale " << dim
              << "\n BaseB::ChangeBase_theta_vers_Xi(BaseB& apB, const BaseH& gammaH)";
    Sortie(1);
  }
  if (gamma.NbVecteur() != nb_vecteur)
  {
    std::cout << "\n erreur en changement de base , le nombre de vecteur de this et gammaH est different\n BaseB::ChangeBase_theta_vers_Xi(BaseB& apB, const BaseH& gammaH)";
    Sortie(1);
  }
  for (int i = 1; i <= ap.nb_vecteur; ++i)
  {
    CoordonneeB& a = ap.v(i);
    a.Zero();
    // component by component: no temporary vector
    for (int j = 1; j <= nb_vecteur; ++j)
    {
      const double g = gamma(j)(i);
      const CoordonneeB& vj = v(j);
      for (int c = 1; c <= dim; ++c) a(c) += g * vj(c);
    }
  }
}

Coordonnee& BaseB::BaseAbsolue(Coordonnee& A, const CoordonneeH& B) const
{
  if (B.Dimension() != nb_vecteur)
  {
    std::cout << "\n erreur, le nombre de vecteur de la base: " << nb_vecteur << ",  est different du nombre de coordonnee "
              << " de B : " << B.Dimension() << "\n BaseB::BaseAbsolue(Coordonnee & A,const CoordonneeH & B)";
    Sortie(1);
  }
  if (A.Dimension() != dim)
  {
    std::cout << "\n erreur, la dimension de A : " << A.Dimension() << ",  est differente de la dimension "
              << " des vecteurs de la base  : " << dim << "\n BaseB::BaseAbsolue(Coordonnee & A,const CoordonneeH & B)";
    Sortie(1);
  }
  A.Zero();
  for (int i = 1; i <= nb_vecteur; ++i) A += B(i) * Coordo(i);
  return A;
}

void BaseB::Affectation_partielle(int n, const BaseB& b, bool zero)
{
  if (n > nb_vecteur || n > b.nb_vecteur)
  {
    std::cout << "\n*** affectation partielle impossible: nb_vecteur_a_affecter = " << n << " et nb_vecteur = "
              << nb_vecteur << " et B.nb_vecteur = " << b.nb_vecteur
              << "\n BaseB::Affectation_partielle(int nb_vecteur_a_affecter,... ";
    Sortie(1);
  }
  if (n >= 1 && n <= 3)
    for (int i = 1; i <= n; ++i) v(i) = b.v(i);
  if (zero)
    for (int i = (n > 0 ? n : 0) + 1; i <= nb_vecteur; ++i) v(i).Zero();
  // a copied vector of another dimension has a new block
  Meme_place_coordonnee();
}

void BaseB::ChangeBase_curviligne(const Mat_pleine& gamma, BaseB& betaB, BaseH& gammaH, BaseB& res) const
{
  if (dim != 3)
  {
    std::cout << "\n erreur, la methode n'est pour l'instant utilisable que pour la dimension 3 "
              << "\nBaseB::ChangeBase_curviligne(..";
    Sortie(1);
  }
  if (gamma.Nb_ligne() != 2 || gamma.Nb_colonne() != 2)
  {
    std::cout << "\n erreur, la matrice de passage gamma de nombre de ligne : " << gamma.Nb_ligne()
              << ",  et de nombre de colonne  " << gamma.Nb_colonne()
              << " doit avoir une dimension 2x2 : on ne traite pas les autres cas pour l'instant"
              << "\n BaseB::ChangeBase_curviligne(... ";
    Sortie(1);
  }
  // inverse of gamma scaled by its largest entry, as Mat_pleine::Inverse computes it;
  // a null or singular matrix goes through Inverse for its report and exception
  double s = 0.;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) s = std::max(s, std::fabs(gamma(i, j)));
  double det = 0.;
  if (s > ConstMath::trespetit)
    det = (gamma(1, 1) / s) * (gamma(2, 2) / s) - (gamma(1, 2) / s) * (gamma(2, 1) / s);
  if (s <= ConstMath::trespetit || std::fabs(det) <= ConstMath::trespetit) gamma.Inverse();
  const double inverse[2][2] = {{gamma(2, 2) / s / det / s, -gamma(1, 2) / s / det / s},
                                {-gamma(2, 1) / s / det / s, gamma(1, 1) / s / det / s}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      betaB.CoordoB(i)(j) = inverse[j - 1][i - 1];
      gammaH.CoordoH(i)(j) = gamma(i, j);
    }
  // component by component, so that no temporary vector is made
  for (int m = 1; m <= 2; ++m)
  {
    if (res.v(m).Dimension() != dim) res.v(m).Change_dim(dim);
    for (int j = 1; j <= dim; ++j) res.v(m)(j) = gamma(1, m) * v(1)(j) + gamma(2, m) * v(2)(j);
  }
  if (ParaGlob::Dimension() == 3)
  {
    for (int i = 1; i <= 2; ++i)
    {
      betaB.CoordoB(i)(3) = 0.;
      gammaH.CoordoH(i)(3) = 0.;
    }
    if (betaB.NbVecteur() == 3) betaB.CoordoB(3).Zero();
    if (gammaH.NbVecteur() == 3) gammaH.CoordoH(3).Zero();
    const CoordonneeB& a = res.v(1);
    const CoordonneeB& b = res.v(2);
    CoordonneeB& c = res.CoordoB(3);
    if (c.Dimension() != 3) c.Change_dim(3);
    c(1) = a(2) * b(3) - a(3) * b(2);
    c(2) = a(3) * b(1) - a(1) * b(3);
    c(3) = a(1) * b(2) - a(2) * b(1);
  }
  betaB.Meme_place_coordonnee();
  gammaH.Meme_place_coordonnee();
  res.Meme_place_coordonnee();
}

void BaseB::Affiche() const
{
  std::cout << "\n BaseB  dimension: " << dim << " nombre de vecteurs : " << nb_vecteur << " "
            << "\n les vecteurs de la base: " << v;
}

std::ostream& operator<<(std::ostream& s, const BaseB& b)
{
  s << "BaseB  " << b.dim << " " << b.nb_vecteur << " " << b.v;
  return s;
}

std::istream& operator>>(std::istream& s, BaseB& b)
{
  std::string mot;
  s >> mot;
  if (mot != "BaseB") Sortie(1);
  int dime = 0, nb = 0;
  s >> dime >> nb;
  if (!s || dime < 1 || dime > 3) ErreurLecture("la dimension", dime);
  if (nb < 1 || nb > 3) ErreurLecture("le nombre de vecteurs", nb);
  // the table of vectors, read here so that its count is checked before sizing
  s >> mot;
  if (mot != "Tableau") Sortie(1);
  int n = -1;
  s >> mot >> n;
  if (!s || n != nb) ErreurLecture("le nombre de vecteurs du tableau", n);
  for (int i = 1; i <= b.v_coor.Taille(); ++i) b.v_coor(i).Change_place(0, nullptr);
  b.v_coor.Change_taille(nb);
  b.v.Change_taille(nb);
  b.dim = dime;
  b.nb_vecteur = nb;
  for (int i = 1; i <= nb; ++i) s >> b.v(i);
  b.Meme_place_coordonnee();
  return s;
}
