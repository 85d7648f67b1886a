/*
 * Builds a sphere behind dimension checks, then answers its queries by comparing a distance from
 * the centre with the radius. The constructors run their checks inside the initialiser of centre,
 * so a wrong dimension stops the run before any centre exists. The member Intersection hands its
 * data to a free function that needs no Sphere object and no 3D problem.
 */
#include "boundary/Sphere.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <string>

#include "boundary/Droite.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"

namespace {

// Stops unless the problem is 3D; returns dim.
int Dim_pb_3D(int dim, const char* ou)
{
  // Tests the dimension of the problem, not dim, which is passed through so that the call can
  // stand in a member initialiser.
  KV_VERIF(ParaGlob::Dimension() == 3,
           "\nErreur : la dimension n'est pas 3 et on veut utiliser une sphere ???  " << ou << "\n");
  return dim;
}

// Stops unless dim is 3; returns dim.
int Dim_3(int dim)
{
  KV_VERIF(dim == 3, "\nErreur : la dimension demandee n'est pas 3 et on veut utiliser une sphere ???  "
                         << "\nSphere::Sphere (..\n");
  return dim;
}

}  // namespace

Sphere::Sphere() : centre(Dim_pb_3D(3, "\nSphere::Sphere ()")) {}

// The inner call runs first: a problem that is not 3D is reported before a wrong dim.
Sphere::Sphere(int dim) : centre(Dim_3(Dim_pb_3D(dim, "\nSphere::Sphere (.."))) {}

// centre starts as a zero point of the checked dimension and takes the values of C only once r is
// accepted.
Sphere::Sphere(const Coordonnee& C, const double& r) : centre(Dim_3(Dim_pb_3D(C.Dimension(), "\nSphere::Sphere (..")))
{
  KV_VERIF(r >= 0., "\n erreur dans la construction d'une sphere, le rayon " << r << " est negatif !! ");
  centre = C;
  rayon = r;
}

void Sphere::Change_centre(const Coordonnee& B)
{
  KV_VERIF(B.Dimension() == centre.Dimension(),
           "\nErreur : les dimensions du centre et du vecteur ne sont pas identique !"
               << "\ndim B = " << B.Dimension() << ", dim centre =" << centre.Dimension()
               << "\nSphere::Change_centre( const Coordonnee& B)\n");
  centre = B;
}

void Sphere::Change_rayon(const double& r)
{
  if (r < 0.)
    std::cout << "\n erreur dans la construction d'une sphere, le rayon " << r << " est negatif !! "
              << "\n Sphere::Change_rayon( const double & r) ";
  rayon = r;
}

void Sphere::change_donnees(const Coordonnee& C, const double& r)
{
  KV_VERIF(C.Dimension() == centre.Dimension(),
           "\nErreur : les dimensions du centre et du vecteur ne sont pas identique !"
               << "\ndim B = " << C.Dimension() << ", dim centre =" << centre.Dimension()
               << "\nSphere::change_donnees( const Coordonnee& B, const double& r)\n");
  centre = C;
  KV_VERIF(r >= 0., "\n erreur dans la construction d'une sphere, le rayon " << r << " est negatif !! "
                        << "\n Sphere::Change_rayon( const double & r) ");
  rayon = r;
}

double Sphere::Distance_a_sphere(const Coordonnee& M) const
{
  // The absolute value serves both sides: with radius 5, a point 2 from the centre and one 8 from
  // it are both at distance 3.
  return std::fabs((centre - M).Norme() - rayon);
}

bool Sphere::Dedans(const Coordonnee& M) const
{
  return (centre - M).Norme() < rayon;
}

Coordonnee Sphere::Projete(const Coordonnee& M, bool& ok) const
{
  const Coordonnee CM = M - centre;
  const double n = CM.Norme();
  // At the centre no direction exists and the division by n below would fail, so the caller must
  // test ok before using the point.
  ok = n >= ConstMath::pasmalpetit;
  if (!ok) return Coordonnee();
  // Rescales CM to the length of the radius: radius 5 and CM = (0,0,2) give centre + (0,0,5).
  return centre + (rayon / n) * CM;
}

int Sphere::Intersection(const Droite& D, Coordonnee& M1, Coordonnee& M2) const
{
  return Intersection_droite_sphere(centre, rayon, D, M1, M2);
}

int Intersection_droite_sphere(const Coordonnee& C, double r, const Droite& D, Coordonnee& M1,
                               Coordonnee& M2)
{
  const Coordonnee& A = D.PointDroite();
  // The formulas below count on U having norm 1, both for the foot H and for the half chord f.
  const Coordonnee& U = D.VecDroite();
  // H goes from C to the foot of the perpendicular dropped from C on the line.
  const Coordonnee H = (A - C) + ((C - A) * U) * U;
  const double h = H.Norme();
  // Strict test, so a tangent line with h equal to r goes on and gets f = 0.
  if (h > r) return 0;
  // Half the chord, by Pythagoras: r = 5 and h = 3 give f = 4, so M1 and M2 lie 4 on either side
  // of the foot, M1 in the direction of U. The fmax keeps a rounding error near tangency from
  // giving a negative argument.
  const double f = std::sqrt(std::fmax(r * r - h * h, 0.));
  M1 = C + H + f * U;
  M2 = C + H - f * U;
  return 1;
}

std::ostream& operator<<(std::ostream& sort, const Sphere& sph)
{
  // The precision is set after the centre is written and stays set on the stream afterwards.
  sort << " _sphere_ " << "\n C= " << sph.centre << " r= " << std::setprecision(ParaGlob::NbdigdoCA()) << sph.rayon << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Sphere& sph)
{
  std::string mot;
  entree >> mot;
  KV_VERIF(mot == "_sphere_", "\nErreur, en lecture d'une instance  sphere "
                                  << " on attendait _sphere_ et on a lue: " << mot
                                  << "istream & operator >> (istream & entree, Sphere & sph)\n");
  entree >> mot >> sph.centre >> mot >> sph.rayon;
  return entree;
}
