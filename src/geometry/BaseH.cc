#include "geometry/BaseH.h"

#include <iostream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/Util.h"
#include "geometry/CoordonneeB.h"

namespace {

[[noreturn]] void ComposanteInexistanteH(int i, const char* ligne)
{
  std::cout << "\nErreur : composante inexistante !\n" << " i = " << i << "\n" << ligne;
  Sortie(1);
}

[[noreturn]] void ErreurLectureH(const char* quoi, int n)
{
  std::cout << "\n *** erreur en lecture d'une base, " << quoi << " lu(e) non valide : " << n
            << "\n operator >> (istream & ent, BaseH & b) " << std::endl;
  Sortie(1);
}

}  // namespace

void BaseH::VerifieNombre(int n, const char* ligne)
{
  if (n < 1 || n > 3)
  {
    std::cout << "\n ** erreur en dimensionnement d'une base, le nombre de vecteur = 0" << ligne;
    Sortie(1);
  }
}

BaseH::BaseH() : dim(3), nb_vecteur(3), v(3), v_coor(3)
{
  v(1) = CoordonneeH(1., 0., 0.);
  v(2) = CoordonneeH(0., 1., 0.);
  v(3) = CoordonneeH(0., 0., 1.);
  Meme_place_coordonnee();
}

BaseH::BaseH(int n) : dim(n), nb_vecteur(n)
{
  VerifieNombre(n, "\n BaseH::BaseH (int dim)");
  v.Change_taille(n);
  v_coor.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    v(i) = CoordonneeH(n);
    v(i)(i) = 1.;
  }
  Meme_place_coordonnee();
}

BaseH::BaseH(int dime, int n) : dim(dime), nb_vecteur(n)
{
  VerifieNombre(n, "\n BaseH::BaseH (int dim,int n)");
  v.Change_taille(n);
  v_coor.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    v(i) = CoordonneeH(dime);
    v(i)(i) = 1.;  // stops when n exceeds dim
  }
  Meme_place_coordonnee();
}

BaseH::BaseH(int dime, int n, double s) : dim(dime), nb_vecteur(n)
{
  VerifieNombre(n, "\n BaseH::BaseH (int dim,int n,double s)");
  v.Change_taille(n);
  v_coor.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    v(i) = CoordonneeH(dime);
    for (int j = 1; j <= dime; ++j) v(i)(j) = s;
  }
  Meme_place_coordonnee();
}

BaseH::BaseH(int dime, const Tableau<CoordonneeH>& t) : dim(dime), nb_vecteur(t.Taille())
{
  VerifieNombre(nb_vecteur, "\n BaseH::BaseH (int dim,const Tableau<CoordonneeH > & v1)");
  v = t;
  v_coor.Change_taille(nb_vecteur);
  Meme_place_coordonnee();
}

BaseH::BaseH(int dime, int n, const Tableau<CoordonneeH>& t) : dim(dime), nb_vecteur(n)
{
  VerifieNombre(n, "\n BaseH::BaseH (int dim,int n)");
  if (t.Taille() < n)
  {
    std::cout << "\nErreur : la taille relative est > a la taille du tableau  !\n"
              << " nb_vevteur = " << n << " v1.Taille = " << t.Taille() << "\n"
              << "BaseH::BaseH (int dim,int n,Tableau<CoordonneeH >  v1) \n";
    Sortie(1);
  }
  v.Change_taille(n);
  v_coor.Change_taille(n);
  for (int i = 1; i <= n; ++i) v(i) = t(i);
  Meme_place_coordonnee();
}

BaseH::BaseH(const BaseH& b) : dim(b.dim), nb_vecteur(b.nb_vecteur), v(b.v), v_coor(b.nb_vecteur)
{
  Meme_place_coordonnee();
}

BaseH& BaseH::operator=(const BaseH& b)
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

const CoordonneeH& BaseH::operator()(int i) const
{
  if (i < 1 || i > nb_vecteur) ComposanteInexistanteH(i, "BaseH::OPERATOR() (int i) const \n");
  return v(i);
}

CoordonneeH& BaseH::CoordoH(int i)
{
  if (i < 1 || i > nb_vecteur) ComposanteInexistanteH(i, "BaseH::CoordoH(i)  \n");
  return v(i);
}

const Coordonnee& BaseH::Coordo(int i) const
{
  if (i < 1 || i > nb_vecteur) ComposanteInexistanteH(i, "BaseH::Coordo(int i) \n");
  v_coor(i).Meme_place(v(i));
  return v_coor(i);
}

void BaseH::Meme_place_coordonnee()
{
  for (int i = 1; i <= nb_vecteur; ++i) v_coor(i).Meme_place(v(i));
}

void BaseH::Change_repere(const BaseB& gH, BaseH& res) const
{
  if (dim != gH.Dimension())
  {
    std::cout << "\nErreur : dimension de this " << dim << " est differente de celle de la nouvelle base  "
              << gH.Dimension() << " !\n" << "BaseH::Change_repere(... \n";
    Sortie(1);
  }
  if (nb_vecteur != res.nb_vecteur)
  {
    std::cout << "\nErreur : le nombre de vecteur de this " << nb_vecteur
              << " est different de celui de la base que l'on cherche a calculer " << res.nb_vecteur << " !\n"
              << "BaseH::Change_repere(... \n";
    Sortie(1);
  }
  for (int i = 1; i <= nb_vecteur; ++i)
    for (int j = 1; j <= dim; ++j) res.v(i)(j) = v(i) * gH(j);
}

void BaseH::Affectation_trans_variance(const BaseB& aH)
{
  if (dim != aH.Dimension() || nb_vecteur != aH.NbVecteur())
  {
    std::cout << "\nErreur : dimension de this " << dim << " difference de celle de la base a affecter: "
              << aH.Dimension() << " ou nombre de vecteur de this " << nb_vecteur
              << " different de celle de la base a affecter: " << aH.NbVecteur() << " !\n"
              << "BaseH::Affectation_trans_variance(... \n";
    Sortie(1);
  }
  for (int i = 1; i <= nb_vecteur; ++i)
  {
    const Coordonnee& vue = Coordo(i);
    for (int j = 1; j <= vue.Dimension(); ++j) v_coor(i)(j) = aH(i)(j);
  }
}

void BaseH::ChangeBase_theta_vers_Xi(BaseH& ap, const BaseB& gamma) const
{
  if (ap.dim != dim)
  {
    std::cout << "\n erreur en changement de base , la dimension des vecteurs de la base resultante " << ap.dim
              << " est differente de celle initiale " << dim
              << "\n BaseH::ChangeBase_theta_vers_Xi(BaseH& apH, const BaseB& gammaB)";
    Sortie(1);
  }
  if (gamma.NbVecteur() != nb_vecteur)
  {
    std::cout << "\n erreur en changement de base , le nombre de vecteur de this et betaB est different\n BaseH::ChangeBase_theta_vers_Xi(BaseB& apH, const BaseH& betaB)";
    Sortie(1);
  }
  for (int i = 1; i <= ap.nb_vecteur; ++i)
  {
    CoordonneeH& a = ap.v(i);
    a.Zero();
    // component by component: no temporary vector
    for (int j = 1; j <= nb_vecteur; ++j)
    {
      const double g = gamma(j)(i);
      const CoordonneeH& vj = v(j);
      for (int c = 1; c <= dim; ++c) a(c) += g * vj(c);
    }
  }
}

Coordonnee& BaseH::BaseAbsolue(Coordonnee& A, const CoordonneeB& B) const
{
  if (B.Dimension() != nb_vecteur)
  {
    std::cout << "\n erreur, le nombre de vecteur de la base: " << nb_vecteur << ",  est different du nombre de coordonnee "
              << " de B : " << B.Dimension() << "\n BaseH::BaseAbsolue(Coordonnee & A,const CoordonneeB & B)";
    Sortie(1);
  }
  if (A.Dimension() != dim)
  {
    std::cout << "\n erreur, la dimension de A : " << A.Dimension() << ",  est differente de la dimension "
              << " des vecteurs de la base  : " << dim << "\n BaseH::BaseAbsolue(Coordonnee & A,const CoordonneeB & B)";
    Sortie(1);
  }
  A.Zero();
  for (int i = 1; i <= nb_vecteur; ++i) A += B(i) * Coordo(i);
  return A;
}

void BaseH::Affectation_partielle(int n, const BaseH& b, bool zero)
{
  if (n > nb_vecteur || n > b.nb_vecteur)
  {
    std::cout << "\n*** affectation partielle impossible: nb_vecteur_a_affecter = " << n << " et nb_vecteur = "
              << nb_vecteur << " et B.nb_vecteur = " << b.nb_vecteur
              << "\n BaseH::Affectation_partielle(int nb_vecteur_a_affecter,... ";
    Sortie(1);
  }
  if (n >= 1 && n <= 3)
    for (int i = 1; i <= n; ++i) v(i) = b.v(i);
  if (zero)
    for (int i = (n > 0 ? n : 0) + 1; i <= nb_vecteur; ++i) v(i).Zero();
  // a copied vector of another dimension has a new block
  Meme_place_coordonnee();
}

void BaseH::ChangeBase_curviligne(const Mat_pleine& gamma, BaseB& betaB, BaseH& gammaH, BaseH& res) const
{
  if (dim != 3)
  {
    std::cout << "\n erreur, la methode n'est pour l'instant utilisable que pour la dimension 3 "
              << "\nBaseH::ChangeBase_curviligne(..";
    Sortie(1);
  }
  if (gamma.Nb_ligne() != 2 || gamma.Nb_colonne() != 2)
  {
    std::cout << "\n erreur, la matrice de passage gamma de nombre de ligne : " << gamma.Nb_ligne()
              << ",  et de nombre de colonne  " << gamma.Nb_colonne()
              << " doit avoir une dimension 2x2 : on ne traite pas les autres cas pour l'instant"
              << "\n BaseH::ChangeBase_curviligne(... ";
    Sortie(1);
  }
  const Mat_pleine inverse = gamma.Inverse();
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      betaB.CoordoB(i)(j) = inverse(j, i);
      gammaH.CoordoH(i)(j) = gamma(i, j);
    }
  for (int m = 1; m <= 2; ++m) res.CoordoH(m) = inverse(m, 1) * v(1) + inverse(m, 2) * v(2);
  if (ParaGlob::Dimension() == 3)
  {
    for (int i = 1; i <= 2; ++i)
    {
      betaB.CoordoB(i)(3) = 0.;
      gammaH.CoordoH(i)(3) = 0.;
    }
    if (betaB.NbVecteur() == 3) betaB.CoordoB(3).Zero();
    if (gammaH.NbVecteur() == 3) gammaH.CoordoH(3).Zero();
    res.CoordoH(3) = Util::ProdVec_coorH(res(1), res(2));
  }
  betaB.Meme_place_coordonnee();
  gammaH.Meme_place_coordonnee();
  res.Meme_place_coordonnee();
}

void BaseH::Affiche() const
{
  std::cout << "\n BaseH  dimension: " << dim << " nombre de vecteurs : " << nb_vecteur << " "
            << "\n les vecteurs de la base: " << v;
}

std::ostream& operator<<(std::ostream& s, const BaseH& b)
{
  s << "BaseH  " << b.dim << " " << b.nb_vecteur << " " << b.v;
  return s;
}

std::istream& operator>>(std::istream& s, BaseH& b)
{
  std::string mot;
  s >> mot;
  if (mot != "BaseH") Sortie(1);
  int dime = 0, nb = 0;
  s >> dime >> nb;
  if (!s || dime < 1 || dime > 3) ErreurLectureH("la dimension", dime);
  if (nb < 1 || nb > 3) ErreurLectureH("le nombre de vecteurs", nb);
  // the table of vectors, read here so that its count is checked before sizing
  s >> mot;
  if (mot != "Tableau") Sortie(1);
  int n = -1;
  s >> mot >> n;
  if (!s || n != nb) ErreurLectureH("le nombre de vecteurs du tableau", n);
  for (int i = 1; i <= b.v_coor.Taille(); ++i) b.v_coor(i).Change_place(0, nullptr);
  b.v_coor.Change_taille(nb);
  b.v.Change_taille(nb);
  b.dim = dime;
  b.nb_vecteur = nb;
  for (int i = 1; i <= nb; ++i) s >> b.v(i);
  b.Meme_place_coordonnee();
  return s;
}
