/*
 * Holds a circle as a centre, a radius and, in dimension 3, a normal that fixes its plane, and
 * computes distance, projection, inside test and intersection with a line. A normal given by the
 * caller goes through Affecte_normale, which brings it to unit length; the formulas depend on
 * this, as they take a dot product with it directly as a height above the plane. A 3D circle may
 * exist without a normal, so Verif_normale must run before a calculation dereferences it.
 */
#include "boundary/Cercle.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <string>

#include "boundary/Droite.h"
#include "boundary/Sphere.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"

namespace {

const char* const pas_en_3D = "\nwarning : on n'est pas en 3D, la normale n'est pas utile pour le cercle !";
const char* const sans_normale = "\nErreur : la normale au cercle n'est pas defini,  "
                                 " on ne peut pas calculer la distance au cercle ";
const char* const en_1D = "\nErreur : la dimension est 1 et on utilise un cercle ???  ";

// Stops when a circle of dimension n cannot exist (a problem or a centre of dimension 1).
int Dim_cercle(int n, const char* ou)
{
  // A dimension of 0 passes the test on n, which lets the default constructor check the dimension
  // of the problem alone.
  KV_VERIF(ParaGlob::Dimension() != 1 && n != 1,
           "\nErreur : la dimension est 1 et on veut utiliser un cercle ???  " << ou << "\n");
  return n;
}

}  // namespace

Cercle::Cercle()
{
  Dim_cercle(0, "\nCercle::Cercle ()");
}

// The check returns n so that it can run in the initialiser list, before the centre is built.
Cercle::Cercle(int n) : centre(Dim_cercle(n, "\nCercle::Cercle ()")) {}

Cercle::Cercle(const Coordonnee& C, const double& r, const Coordonnee* No)
{
  Dim_cercle(C.Dimension(), "\nCercle::Cercle ()");
  KV_VERIF(r >= 0., "\n erreur dans la construction d'un Cercle, le rayon " << r << " est negatif !! ");
  centre = C;
  rayon = r;
  // Outside dimension 3 a given normal is ignored without a message; in 3D a null pointer leaves
  // the normal undefined.
  if (ParaGlob::Dimension() == 3 && No != nullptr) Affecte_normale(*No, "\nCercle::Cercle (..", "");
}

Cercle::Cercle(const Cercle& c) : centre(c.centre), rayon(c.rayon)
{
  if (ParaGlob::Dimension() == 3 && c.normale) normale.Affecte(*c.normale);
}

Cercle& Cercle::operator=(const Cercle& c)
{
  if (this == &c) return *this;
  centre = c.centre;
  rayon = c.rayon;
  // The old normal has to be released when the source has none, otherwise it would stay attached
  // to the new centre and radius.
  if (ParaGlob::Dimension() == 3 && c.normale)
    normale.Affecte(*c.normale);
  else
    normale.Libere();
  return *this;
}

void Cercle::Change_centre(const Coordonnee& B)
{
  // A new centre keeps the dimension of the old one; only assignment or reading can replace it by
  // a centre of another dimension.
  KV_VERIF(B.Dimension() == centre.Dimension(),
           "\nErreur : les dimensions du centre et du vecteur ne sont pas identique !"
               << "\ndim B = " << B.Dimension() << ", dim centre =" << centre.Dimension()
               << "\nCercle::Change_centre( const Coordonnee& B)\n");
  centre = B;
}

void Cercle::Change_rayon(const double& r)
{
  if (r < 0.)
    std::cout << "\n erreur dans la construction d'un Cercle, le rayon " << r << " est negatif !! "
              << "\n Cercle::Change_rayon( const double & r) ";
  rayon = r;
}

void Cercle::Change_Normale(const Coordonnee& No)
{
  if (ParaGlob::Dimension() != 3)
  {
    std::cout << pas_en_3D << "\nCercle::Change_Normale( const Coordonnee& No)" << std::endl;
    return;
  }
  Affecte_normale(No, "\nCercle::Change_Normale( const Coordonnee& No)",
                  "\nCercle::Change_Normale( const Coordonnee& No)");
}

void Cercle::change_donnees(const Coordonnee& C, const double& r, const Coordonnee* No)
{
  KV_VERIF(C.Dimension() == centre.Dimension(),
           "\nErreur : les dimensions du centre et du vecteur ne sont pas identique !"
               << "\ndim B = " << C.Dimension() << ", dim centre =" << centre.Dimension()
               << "\nCercle::change_donnees( const Coordonnee& B, const double& r)\n");
  centre = C;
  if (r < 0.)
    std::cout << "\n erreur dans la construction d'un Cercle, le rayon " << r << " est negatif !! "
              << "\n Cercle::change_donnees( ) ";
  rayon = r;
  const bool en_3D = ParaGlob::Dimension() == 3;
  if (!en_3D)
  {
    if (No != nullptr) std::cout << pas_en_3D << "\nCercle::change_donnees( const Coordonnee& No)" << std::endl;
  }
  else if (No == nullptr)
  {
    std::cout << "\nwarning : la normale au cercle n'est pas defini !"
              << "\nCercle::change_donnees()" << std::endl;
    // A former normal is not kept: after this call a 3D circle needs Change_Normale before any
    // distance, projection or intersection.
    normale.Libere();
  }
  else
    Affecte_normale(*No, "\nCercle::change_donnees()", "\nCercle::change_donnees(..");
}

void Cercle::Verif_normale(const char* ou) const
{
  // In dimension 2 the circle's plane is the whole space, so no normal is required.
  switch (ParaGlob::Dimension())
  {
    case 2:
      return;
    case 3:
      KV_VERIF(normale, sans_normale << ou << "\n");
      return;
    default:
      KV_ARRET(en_1D << ou << "\n");
  }
}

void Cercle::Affecte_normale(const Coordonnee& No, const char* ou_dim, const char* ou_norme)
{
  KV_VERIF(No.Dimension() == 3, "\nErreur : la dimension de la normale devrait etre 3 alors qu'elle est : "
                                    << No.Dimension() << " " << ou_dim << "\n");
  // The norm is checked before the division, so a null vector cannot produce infinite or NaN
  // components. For example (0, 0, 2) is stored as (0, 0, 1).
  const double n = No.Norme();
  KV_VERIF(n >= ConstMath::petit, "\n erreur dans la construction d'un Cercle, le vecteur normal "
                                      << " a une norme (=" << n << ") trop petite !! " << ou_norme
                                      << (*ou_norme ? "\n" : ""));
  normale.Affecte(No) /= n;
}

double Cercle::Distance_au_Cercle(const Coordonnee& M) const
{
  Verif_normale("\nCercle::Distance_au_Cercle()");
  // The absolute value makes the distance positive inside too: with radius 5, a point 2 away from
  // the centre is at distance 3.
  if (ParaGlob::Dimension() == 2) return std::fabs((centre - M).Norme() - rayon);
  const Coordonnee& N = *normale;
  const Coordonnee CM = M - centre;
  // CM is split into a height h along the normal and an in-plane part P. The nearest point of the
  // circle lies along P at one radius from the centre. With the centre at the origin, N = (0, 0,
  // 1), radius 2 and M = (5, 0, 4): h = 4, P = (5, 0, 0), p = 5, and the remaining vector (3, 0,
  // 4) gives 5.
  const double h = CM * N;
  const Coordonnee P = CM - h * N;  // in-plane part of CM
  const double p = P.Norme();
  // On the axis P has no direction and p cannot divide; all points of the circle are then equally
  // far, at the hypotenuse of radius and height.
  if (p < ConstMath::trespetit) return std::sqrt(rayon * rayon + h * h);  // on the axis
  return (CM - (rayon / p) * P).Norme();
}

Coordonnee Cercle::Projete(const Coordonnee& M) const
{
  Verif_normale("\nCercle::Projete(..");
  // The projection is onto the plane of the circle, not onto its curve, so in dimension 2 the
  // point is already its own projection.
  if (ParaGlob::Dimension() == 2) return M;
  const Coordonnee& N = *normale;
  return M - ((M - centre) * N) * N;
}

bool Cercle::Dedans(const Coordonnee& M) const
{
  const int dim = ParaGlob::Dimension();
  KV_VERIF(dim == 2, "\n erreur, la fonction Cercle::Dedans(... n'est utilisable "
                         << " qu'en dimension 2D, alors que l'on est en " << dim << " ");
  // The comparison is strict: a point exactly on the circle is not inside.
  return (M - centre).Norme() < rayon;
}

int Cercle::Intersection(const Droite& D, Coordonnee& M1, Coordonnee& M2) const
{
  KV_VERIF(ParaGlob::Dimension() != 1, en_1D << "\nCercle::Intersection(..\n");
  // In 3D the line's position relative to the plane is settled first; M1 and M2 are left untouched
  // by the returns of 0 in this branch.
  if (ParaGlob::Dimension() == 3)
  {
    Verif_normale("\nCercle::Distance_au_Cercle()");
    const Coordonnee& N = *normale;
    const Coordonnee& A = D.PointDroite();
    const Coordonnee& U = D.VecDroite();
    const double d = (A - centre) * N;  // height of the line's point above the plane
    const double v = U * N;
    if (std::fabs(v) <= ConstMath::pasmalpetit)
    {
      // Parallel to the plane: it meets the circle only when it lies in the plane.
      if (std::fabs(d) > ConstMath::pasmalpetit) return 0;
    }
    else
    {
      // Crossing the plane at one point, which must lie on the circle.
      const Coordonnee P = A - (d / v) * U;
      // P is where the height becomes zero: with d = 4 and v = -2, P = A + 2 U, of height 4 - 4 =
      // 0. It counts only if its distance to the centre equals the radius within the tolerance.
      if (std::fabs((P - centre).Norme() - rayon) > ConstMath::pasmalpetit) return 0;
      M1 = P;
      M2 = P;
      return 1;
    }
  }
  // Reached in dimension 2 or with a line lying in the plane: there the sphere of same centre and
  // radius meets the line exactly where the circle does.
  return Intersection_droite_sphere(centre, rayon, D, M1, M2);
}

std::ostream& operator<<(std::ostream& sort, const Cercle& cer)
{
  sort << " _cercle_ " << "\n C= " << cer.centre << " r= " << std::setprecision(ParaGlob::NbdigdoCA())
       << cer.rayon << " ";
  // The 1 or 0 tells the reading operator whether a normal follows, so both operators must keep
  // the same order.
  if (cer.normale)
    sort << "1" << *cer.normale << " ";
  else
    sort << "0";
  return sort;
}

std::istream& operator>>(std::istream& entree, Cercle& cer)
{
  std::string mot;
  entree >> mot;
  KV_VERIF(mot == "_cercle_", "\nErreur, en lecture d'une instance  cercle "
                                  << " on attendait _cercle_ et on a lue: " << mot
                                  << "istream & operator >> (istream & entree, Cercle & cer)\n");
  bool avec_normale = false;
  // mot takes the labels "C=" and "r=" in turn, without checking them; only the leading _cercle_
  // is verified.
  entree >> mot >> cer.centre >> mot >> cer.rayon >> avec_normale;
  if (!avec_normale)
  {
    cer.normale.Libere();
    return entree;
  }
  Coordonnee& N = cer.normale.Cree(ParaGlob::Dimension());
  entree >> N;
  // The normal is brought back to unit length after reading, since written digits may have rounded
  // it.
  const double n = N.Norme();
  KV_VERIF(n >= ConstMath::petit, "\n erreur dans la construction d'un Cercle, le vecteur normal "
                                      << " a une norme (=" << n << ") trop petite !! "
                                      << "\nCercle::change_donnees(..\n");
  N /= n;
  return entree;
}
