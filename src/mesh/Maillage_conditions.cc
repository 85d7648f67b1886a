// Geometric selection conditions of the reference builder: each Init asks its data at the
// console and stores them in the mesh, each Exe tests points against the stored data.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "boundary/Cercle.h"
#include "boundary/Cylindre.h"
#include "boundary/Droite.h"
#include "boundary/Plan.h"
#include "boundary/Sphere.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "mesh/Maillage.h"

namespace {

// Prints the French or the English text, then an end of line unless fin_ligne is false.
void Dit(const char* fr, const char* en, bool fin_ligne = true)
{
  std::cout << (ParaGlob::Francais() ? fr : en);
  // Both branches flush, so the question is on the screen before the program waits for the answer.
  if (fin_ligne)
    std::cout << std::endl;
  else
    std::cout << std::flush;
}

// The point and the line: det(v, M - A) in 2D.
double Det_cote(const Droite& d, const Coordonnee& M)
{
  // Positive on the left of v, negative on the right, zero on the line. With A = (0,0) and v =
  // (1,0), the point (3,2) gives 1*2 - 0*3 = 2 and (3,-2) gives -2. The value also grows with the
  // norm of v, so callers use its sign and ask the line itself for distances.
  const Coordonnee& v = d.VecDroite();
  const Coordonnee AM = M - d.PointDroite();
  return v(1) * AM(2) - v(2) * AM(1);
}

// A cylinder axis must have a direction.
void Verifie_axe(const Coordonnee& a)
{
  // Written as a negated >= so that a norm that is not a number is refused too; a plain < would
  // let it through.
  if (!(a.Norme() >= ConstMath::petit))
  {
    std::cout << "\nErreur : la norme du vecteur est trop petite !"
              << "\nnorme = " << a.Norme() << std::endl;
    // Callers make this check before they touch the stored tables, so the geometry of the
    // preceding condition is still whole when the exception leaves.
    throw Maillage::ErrAcquisition();
  }
}

}  // namespace

// ---------------------------------------------------------------- nearness conditions

void Maillage::InitPresPoint(double& dist)
{
  Dit("\n -- condition : près d'un point ---- ", "\n -- condition : near a point ---- ");
  // Answers go into local variables first and reach the mesh at the end. An acquisition abandoned
  // by an exception therefore leaves tab_point as it was; the other Init methods follow the same
  // order.
  const Coordonnee Q = Acquisition_interactive_point();
  Dit("\n distance au point  (on retient la partie positive) ",
      "\n distance to the point (only the absolute value will be kept) ");
  dist = Lect_positif_condition();
  tab_point.Change_taille(1);
  tab_point(1) = Q;
}

// Strict comparison: a distance of 0 selects nothing, not even a node lying exactly on the point.
// The other nearness tests below behave alike.
bool Maillage::ExePresPoint(const double& dist, const Coordonnee& M) const { return (M - tab_point(1)).Norme() < dist; }

// Two typed points give the line, and the distance comes back through dist while the line stays in
// tab_droite(1) for ExePresLigne.
void Maillage::InitPresLigne(double& dist)
{
  Dit("\n -- condition : pres d'une ligne ---- ", "\n -- condition : near a line ---- ", false);
  Dit("\n la ligne est defini par deux points ", "\n the line is defined by two points  ");
  const Coordonnee A = Acquisition_interactive_point();
  Dit("\n  second point  ", "\n  second point  ");
  const Coordonnee B = Acquisition_interactive_point();
  Dit("\n distance à la ligne (on retient la partie positive) ",
      "\n distance to the line (only the absolute value will be kept) ");
  // The value is read with its sign and echoed as typed; the absolute value is taken further down,
  // so -0.5 is shown but 0.5 is used.
  const double lu = Lect_reel_condition();
  std::cout << " distance lue: " << lu << std::flush;
  // The line is built before dist and tab_droite change, so a pair of points refused here leaves
  // both untouched.
  const Droite d = Droite_saisie(A, B);
  dist = std::fabs(lu);
  tab_droite.Change_taille(1);
  tab_droite(1) = d;
}

// Tests against the line set by InitPresLigne. The tables are shared by the conditions, so the
// matching Init must be the last one to have written tab_droite.
bool Maillage::ExePresLigne(const double& dist, const Coordonnee& M) const
{
  return tab_droite(1).Distance_a_la_droite(M) < dist;
}

// Near the circle means near the curve, not inside the disc: with a radius of 5 and a distance of
// 1, the centre is 5 away from the curve and is not kept.
void Maillage::InitPresCercle(double& dist)
{
  Dit("\n -- condition : pres d'un cercle ---- ", "\n -- condition : near a cercle ---- ", false);
  Dit("\n centre du cercle  ", "\n  cercle center  ");
  const Coordonnee C = Acquisition_interactive_point();
  Dit("\n rayon  (on retient la partie positive) ", "\n radius (only the absolute value will be kept) ");
  const double r = Lect_positif_condition();
  // in 3D the distance to a circle needs the normal of its plane
  Coordonnee N;
  // In 2D the circle lies in the only plane there is, so no normal is asked for and the
  // constructor receives a null pointer instead.
  const bool avec_normale = ParaGlob::Dimension() == 3;
  if (avec_normale)
  {
    Dit("\n normale au plan du cercle  ", "\n normal of the plane of the cercle  ");
    N = Acquisition_interactive_vecteur();
    // A vector of almost zero length would not define the plane of the circle.
    Verifie_axe(N);
  }
  Dit("\n distance au cercle (on retient la partie positive) ",
      "\n distance to the cercle (only the absolute value will be kept) ");
  dist = Lect_positif_condition();
  tab_cercle.Change_taille(0);
  tab_cercle.Change_taille(1, Cercle(C, r, avec_normale ? &N : nullptr));
}

bool Maillage::ExePresCercle(const double& dist, const Coordonnee& M) const
{
  return tab_cercle(1).Distance_au_Cercle(M) < dist;
}

// The plane goes to tab_plan(1), read back by ExePresPlan; the distance goes to the caller alone,
// which returns it with each point tested.
void Maillage::InitPresPlan(double& dist)
{
  Dit("\n -- condition : pres d'un plan ---- ", "\n -- condition : near a plane ---- ");
  const Plan p = Acquisition_interactive_plan();
  Dit("\n distance au plan (on retient la partie positive) ",
      "\n distance to the plane (only the absolute value will be kept) ");
  dist = Lect_positif_condition();
  tab_plan.Change_taille(1);
  tab_plan(1) = p;
}

// Compares a distance, not a signed position, so points on both sides of the plane are kept.
bool Maillage::ExePresPlan(const double& dist, const Coordonnee& M) const
{
  return tab_plan(1).Distance_au_plan(M) < dist;
}

// Nearness to the lateral surface: the radius places the surface and the distance gives the
// thickness of the layer around it.
void Maillage::InitPresCylindre(double& dist)
{
  Dit("\n -- condition : pres d'un cylindre  ---- ", "\n -- condition : near a cylinder  ---- ", false);
  Dit("\n un point de l'axe du cylindre  ", "\n  a point belonging to the axis of the cylinder  ");
  const Coordonnee C = Acquisition_interactive_point();
  Dit("\n rayon du cylindre (on retient la partie positive) ",
      "\n radius of the cylinder (only the absolute value will be kept) ");
  const double r = Lect_positif_condition();
  std::cout << " rayon retenu: " << r << std::endl;
  std::cout << (ParaGlob::Francais() ? "\n coordonnee du vecteur definissant  l'axe du cylindre ("
                                     : "\n coordinate of the vector of the axis of the cylinder (")
            << ParaGlob::Dimension() << (ParaGlob::Francais() ? " reels) " : " reals) ") << std::endl;
  const Coordonnee a = Acquisition_interactive_vecteur();
  // Checked as soon as it is typed, before the last question and before tab_cylindre is modified.
  Verifie_axe(a);
  Dit("\n distance au cylindre (on retient la partie positive) ",
      "\n distance to the cylinder (only the absolute value will be kept) ");
  dist = Lect_positif_condition();
  tab_cylindre.Change_taille(0);
  // The cylinder is described by one of its circular sections: centre C on the axis, radius r, and
  // the axis vector as normal of the section's plane.
  tab_cylindre.Change_taille(1, Cylindre(Cercle(C, r, &a)));
}

bool Maillage::ExePresCylindre(const double& dist, const Coordonnee& M) const
{
  return tab_cylindre(1).Distance_au_Cylindre(M) < dist;
}

// The two lengths asked for play different roles: the first is the radius of the sphere, the
// second the tolerance around its surface.
void Maillage::InitPresSphere(double& dist)
{
  Dit("\n -- condition : pres d'une sphere ---- ", "\n -- condition : near a sphere ---- ", false);
  Dit("\n centre de la sphere  ", "\n the sphere center  ");
  const Coordonnee C = Acquisition_interactive_point();
  Dit("\n rayon de la sphere (on retient la partie positive) ",
      "\n radius of the sphere (only the absolute value will be kept) ");
  const double r = Lect_positif_condition();
  Dit("\n distance a la sphere  (on retient la partie positive) ",
      "\n distance to the sphere (only the absolute value will be kept) ");
  dist = Lect_positif_condition();
  tab_sphere.Change_taille(0);
  tab_sphere.Change_taille(1, Sphere(C, r));
}

// For a radius of 10 and a distance of 0.5, a point 10.3 from the centre is 0.3 from the surface
// and is kept, while the centre itself, 10 away, is not.
bool Maillage::ExePresSphere(const double& dist, const Coordonnee& M) const
{
  return tab_sphere(1).Distance_a_sphere(M) < dist;
}

// ---------------------------------------------------------------- region conditions

void Maillage::InitCotePoint()
{
  Dit("\n -- condition : d'un cote d'un point (en 1D) ---- ", "\n -- condition : on one side of a point (in 1D) ---- ");
  const Coordonnee A = Acquisition_interactive_point();
  Dit("\n donner un second point qui positionne le cote que l'on veut garder ",
      "\n give a second point which locate the side ");
  const Coordonnee B = Acquisition_interactive_point();
  // Slot 1 is the boundary and slot 2 shows the side to keep; ExeCotePoint depends on this order.
  tab_point.Change_taille(2);
  tab_point(1) = A;
  tab_point(2) = B;
}

// The sign of the product of AM and AB tells the side. With A = 2 and B = 5, M = 1 gives -1*3 = -3
// and is rejected, while M = 2 gives 0 and is kept, so the boundary belongs to the region. If A
// and B coincide, each product is 0 and nothing is rejected.
bool Maillage::ExeCotePoint(const Tableau<Coordonnee>& t_M) const
{
  const Coordonnee& A = tab_point(1);
  const Coordonnee AB = tab_point(2) - A;
  for (int i = 1; i <= t_M.Taille(); ++i)
    if ((t_M(i) - A) * AB < 0.) return false;
  return true;
}

// The two ends may be typed in either order, since the test is symmetric in them.
void Maillage::InitEntrePoint()
{
  Dit("\n -- condition : entre deux points (en 1D) ---- ", "\n -- condition : between two points (in 1D) ---- ", false);
  Dit("\n  premier point ", "\n  first point ");
  const Coordonnee A = Acquisition_interactive_point();
  Dit("\n second point  ", "\n  second point ");
  const Coordonnee B = Acquisition_interactive_point();
  tab_point.Change_taille(2);
  tab_point(1) = A;
  tab_point(2) = B;
}

// M lies between the ends when AM and MB point the same way. With ends 1 and 3, M = 2 gives 1*1 =
// 1, M = 3 gives 0 and is kept, M = 4 gives 3*(-1) = -3 and is rejected. Exchanging the ends
// changes both signs and leaves the product alone.
bool Maillage::ExeEntrePoint(const Tableau<Coordonnee>& t_M) const
{
  const Coordonnee& A = tab_point(1);
  const Coordonnee& B = tab_point(2);
  for (int i = 1; i <= t_M.Taille(); ++i)
    if ((t_M(i) - A) * (B - t_M(i)) < 0.) return false;
  return true;
}

// Turns a middle point and a half-width into the two ends that ExeEntrePoint expects, so both
// words share one test.
void Maillage::InitEntrePoint_avec_distance()
{
  Dit("\n -- condition : entre point (en 1D) +- une distance ---- ",
      "\n -- condition : between point (in 1D) +- a distance ---- ", false);
  Dit("\n  point median: ", "\n  median point ");
  const Coordonnee C = Acquisition_interactive_point();
  Dit("\n distance au point median (on retient la partie positive) ",
      "\n distance to the median point (only the absolute value will be kept) ");
  const double d = Lect_positif_condition();
  const int dim = ParaGlob::Dimension();
  Coordonnee A(dim), B(dim);
  // With C = 5 and d = 2 the ends are 3 and 7. Setting the first coordinate is enough, as the word
  // is accepted in 1D alone.
  A(1) = C(1) - d;
  B(1) = C(1) + d;
  tab_point.Change_taille(2);
  tab_point(1) = A;
  tab_point(2) = B;
}

bool Maillage::ExeEntrePoint_avec_distance(const Tableau<Coordonnee>& t_M) const { return ExeEntrePoint(t_M); }

// Stores the line and a witness point; the side is not computed here but at each test, from these
// two.
void Maillage::InitCoteDroite()
{
  Dit("\n -- condition : d'un meme cote d'une droite (2D) ---- ", "\n -- condition : on one side of a line (2D) ---- ",
      false);
  Dit("\n def de la ligne: ", "\n the line :  ");
  const Droite d = Acquisition_interactive_droite();
  Dit("\n un point d'un cote de la droite  ", "\n a point on one side of the line   ");
  const Coordonnee M = Acquisition_interactive_point();
  tab_droite.Change_taille(1);
  tab_droite(1) = d;
  tab_point.Change_taille(1);
  tab_point(1) = M;
}

// The product of two determinants is negative when the point and the witness lie on opposite
// sides. A point on the line gives 0 and is kept. A witness placed on the line makes each product
// 0, and the condition then rejects nothing.
bool Maillage::ExeCoteDroite(const Tableau<Coordonnee>& t_M) const
{
  const double cote_M = Det_cote(tab_droite(1), tab_point(1));
  for (int i = 1; i <= t_M.Taille(); ++i)
    if (cote_M * Det_cote(tab_droite(1), t_M(i)) < 0.) return false;
  return true;
}

// The second line is never built: being parallel to the first, one of its points is enough to give
// both its side and its distance.
void Maillage::InitEntreDroite()
{
  Dit("\n -- condition : entre deux droite (2D) ---- ", "\n -- condition : between two lines (2D) ---- ", false);
  Dit("\n la premiere ligne: ", "\n the first line: ");
  const Droite d = Acquisition_interactive_droite();
  Dit("\n un point de la seconde droite (//)  ", "\n a point belonging to the second line (//)  ");
  const Coordonnee M = Acquisition_interactive_point();
  tab_droite.Change_taille(1);
  tab_droite(1) = d;
  tab_point.Change_taille(1);
  tab_point(1) = M;
}

// A point must be on the side of M and strictly nearer to the first line than M is. With the first
// line on y = 0 and M at y = 2, y = 1 and y = 0 are kept, y = 2 fails the distance and y = -1
// fails the side. The first line thus belongs to the band and the second does not. If M is on the
// first line, the band is empty.
bool Maillage::ExeEntreDroite(const Tableau<Coordonnee>& t_M) const
{
  const Droite& d = tab_droite(1);
  const Coordonnee& M = tab_point(1);
  const double cote_M = Det_cote(d, M);
  const double dist_M = d.Distance_a_la_droite(M);
  for (int i = 1; i <= t_M.Taille(); ++i)
    if (cote_M * Det_cote(d, t_M(i)) < 0. || !(d.Distance_a_la_droite(t_M(i)) < dist_M)) return false;
  return true;
}

// Rebuilds the band as InitEntreDroite would store it: one edge as a line, the other as a point.
void Maillage::InitEntreDroite_avec_distance()
{
  Dit("\n -- condition : entre  droite (2D) +- une distance ---- ",
      "\n -- condition : between line (2D) +- a distance---- ", false);
  Dit("\n la  ligne mediane : ", "\n the mediane line: ");
  const Droite d = Acquisition_interactive_droite();
  Dit("\n distance a la droite (on retient la partie positive) ",
      "\n distance to the line (only the absolute value will be kept) ");
  const double dist = Lect_positif_condition();
  const Coordonnee& A = d.PointDroite();
  const Coordonnee& v = d.VecDroite();
  // v turned by a quarter turn, with the same norm; the offsets below are therefore measured in
  // units of the direction vector.
  const Coordonnee n(-v(2), v(1));
  tab_droite.Change_taille(1);
  // For A = (0,0), v = (1,0) and dist = 2, n is (0,1): the stored line passes through (0,-2) and
  // the point is (0,2). ExeEntreDroite then compares distances to the lower edge with 4, not with
  // 2.
  tab_droite(1) = Droite(A - n * dist, v);
  tab_point.Change_taille(1);
  tab_point(1) = A + n * dist;
}

bool Maillage::ExeEntreDroite_avec_distance(const Tableau<Coordonnee>& t_M) const { return ExeEntreDroite(t_M); }

// Serves both in_cercle and ex_cercle: the stored circle is the same and the side is decided by
// the Exe method chosen.
void Maillage::InitDansCercle()
{
  Dit("\n -- condition : dans ou a l'exterieur d'un cercle (2D) ---- ",
      "\n -- condition : inside or outside a cercle  (2D) ---- ", false);
  Dit("\n le centre du cercle : ", "\n the cercle center: ");
  const Coordonnee C = Acquisition_interactive_point();
  Dit("\n rayon du cercle (on retient la partie positive) ",
      "\n radius of the cercle (only the absolute value will be kept) ");
  const double r = Lect_positif_condition();
  tab_cercle.Change_taille(0);
  tab_cercle.Change_taille(1, Cercle(C, r));
}

// One point outside is enough to reject the entity. Points exactly on the circle are decided by
// Cercle::Dedans.
bool Maillage::ExeDansCercle(const Tableau<Coordonnee>& t_M) const
{
  for (int i = 1; i <= t_M.Taille(); ++i)
    if (!tab_cercle(1).Dedans(t_M(i))) return false;
  return true;
}

// Not the negation of ExeDansCercle: it asks that no point be inside. An element that straddles
// the circle fails both tests and is found in neither selection.
bool Maillage::ExeOutCercle(const Tableau<Coordonnee>& t_M) const
{
  for (int i = 1; i <= t_M.Taille(); ++i)
    if (tab_cercle(1).Dedans(t_M(i))) return false;
  return true;
}

void Maillage::InitEntreCercles()
{
  Dit("\n -- condition : entre deux cercles concentriques ---- ",
      "\n -- condition : between two concentric cercles ---- ", false);
  Dit("\n centre des cercle:  ", "\n the center of the cercles: ");
  const Coordonnee C = Acquisition_interactive_point();
  Dit("\n rayon du premier cercle (on retient la partie positive) ",
      "\n radius of the first cercle (only the absolute value will be kept) ");
  const double r1 = Lect_positif_condition();
  Dit("\n rayon du second cercle (on retient la partie positive) ",
      "\n radius of the second cercle (only the absolute value will be kept) ");
  const double r2 = Lect_positif_condition();
  // Slot 1 must hold the larger circle and slot 2 the smaller one, whatever the order typed: radii
  // 2 then 5 give 5 in slot 1 and 2 in slot 2.
  tab_cercle.Change_taille(0);
  tab_cercle.Change_taille(2, Cercle(C, std::max(r1, r2)));
  tab_cercle(2) = Cercle(C, std::min(r1, r2));
}

// Each point must be inside the large circle and not inside the small one. With equal radii the
// two answers coincide and no point can pass.
bool Maillage::ExeEntreCercles(const Tableau<Coordonnee>& t_M) const
{
  for (int i = 1; i <= t_M.Taille(); ++i)
    if (!tab_cercle(1).Dedans(t_M(i)) || tab_cercle(2).Dedans(t_M(i))) return false;
  return true;
}

// Same principle as for the line in 2D: a plane in tab_plan(1) and a witness point in
// tab_point(1).
void Maillage::InitCotePlan()
{
  Dit("\n -- condition : d'un cote d'un plan ---- ", "\n -- condition : on one side of a plane ---- ", false);
  Dit("\n le plan: ", "\n the plane:  ");
  const Plan p = Acquisition_interactive_plan();
  Dit("\n un point d'un cote du plan  ", "\n a point on one side of the plane  ");
  const Coordonnee M = Acquisition_interactive_point();
  tab_plan.Change_taille(1);
  tab_plan(1) = p;
  tab_point.Change_taille(1);
  tab_point(1) = M;
}

// The side is left to Plan::DuMemeCote, which therefore also decides for points lying on the plane
// itself.
bool Maillage::ExeCotePlan(const Tableau<Coordonnee>& t_M) const
{
  for (int i = 1; i <= t_M.Taille(); ++i)
    if (!tab_plan(1).DuMemeCote(tab_point(1), t_M(i))) return false;
  return true;
}

// As for two lines, the second plane is represented by one of its points; its parallelism with the
// first is assumed, not checked.
void Maillage::InitEntrePlan()
{
  Dit("\n -- condition : entre deux plans // ---- ", "\n -- condition : between two planes // ---- ", false);
  Dit("\n  premier plan  ", "\n  first plane  ");
  const Plan p = Acquisition_interactive_plan();
  Dit("\n un point du second  plan  ", "\n a point of the second plane  ");
  const Coordonnee M = Acquisition_interactive_point();
  tab_plan.Change_taille(1);
  tab_plan(1) = p;
  tab_point.Change_taille(1);
  tab_point(1) = M;
}

// Points must lie on the side of M and strictly nearer to the stored plane than M. With the plane
// z = 0 and M at z = 2, z = 1.5 is kept and z = 2 is rejected. The limit dist_M does not depend on
// the tested point, so it is computed once before the loop.
bool Maillage::ExeEntrePlan(const Tableau<Coordonnee>& t_M) const
{
  const Plan& p = tab_plan(1);
  const Coordonnee& M = tab_point(1);
  const double dist_M = p.Distance_au_plan(M);
  for (int i = 1; i <= t_M.Taille(); ++i)
    if (!p.DuMemeCote(M, t_M(i)) || !(p.Distance_au_plan(t_M(i)) < dist_M)) return false;
  return true;
}

void Maillage::InitEntrePlan_avec_distance()
{
  Dit("\n -- condition : entre un plan +- une distance  ---- ", "\n -- condition : between a plane +- a distance ---- ",
      false);
  Dit("\n  le plan median: ", "\n  the median plane  ");
  // Not const, unlike the planes above: it is moved to become the lower edge of the layer.
  Plan p = Acquisition_interactive_plan();
  Dit("\n distance au plan (on retient la partie positive) ",
      "\n distance to the plane (only the absolute value will be kept) ");
  const double d = Lect_positif_condition();
  // A is a copy because the reference point of p is about to change, and the original position is
  // still needed for the opposite edge.
  const Coordonnee A = p.PointPlan();
  const Coordonnee& n = p.Vecplan();
  // For the median plane z = 3 with normal (0,0,1) and d = 1, the stored plane becomes z = 2 and
  // the point lies at z = 4, so ExeEntrePlan works with a thickness of 2d.
  p.Change_ptref(A - n * d);
  tab_plan.Change_taille(1);
  tab_plan(1) = p;
  tab_point.Change_taille(1);
  tab_point(1) = A + n * d;
}

bool Maillage::ExeEntrePlan_avec_distance(const Tableau<Coordonnee>& t_M) const { return ExeEntrePlan(t_M); }

// Common to in_cylindre and ex_cylindre, which differ by their test.
void Maillage::InitDansCylindre()
{
  Dit("\n -- condition : dans ou a l'exterieur d'un cylindre ---- ",
      "\n -- condition : inside or outside a cylinder  ---- ", false);
  Dit("\n un point de l'axe du cylindre  ", "\n  a point belonging to the axis of the cylinder  ");
  const Coordonnee C = Acquisition_interactive_point();
  Dit("\n rayon du cylindre (on retient la partie positive) ",
      "\n radius of the cylinder (only the absolute value will be kept) ");
  const double r = Lect_positif_condition();
  std::cout << " rayon retenu: " << r << std::endl;
  Dit("\n le vecteur definissant  l'axe des cylindres  ", "\n the vector of the axis of the cylinders  ");
  const Coordonnee a = Acquisition_interactive_vecteur();
  // Has to come before the construction below, which uses the vector as the normal of the circular
  // section.
  Verifie_axe(a);
  tab_cylindre.Change_taille(0);
  tab_cylindre.Change_taille(1, Cylindre(Cercle(C, r, &a)));
}

// The whole set must be inside; the loop stops at the first point that is not.
bool Maillage::ExeDansCylindre(const Tableau<Coordonnee>& t_M) const
{
  for (int i = 1; i <= t_M.Taille(); ++i)
    if (!tab_cylindre(1).Dedans(t_M(i))) return false;
  return true;
}

// Keeps an entity when none of its points is inside. Only the points supplied are examined: for an
// element these are its nodes, so one that surrounds a thin cylinder without having a node in it
// is kept.
bool Maillage::ExeOutCylindre(const Tableau<Coordonnee>& t_M) const
{
  for (int i = 1; i <= t_M.Taille(); ++i)
    if (tab_cylindre(1).Dedans(t_M(i))) return false;
  return true;
}

// Two coaxial cylinders: centre and axis are asked for once and shared, only the radii differ.
void Maillage::InitEntreCylindre()
{
  Dit("\n -- condition : entre deux cylindres ---- ", "\n -- condition : between two cylinders  ---- ", false);
  Dit("\n un point de l'axe des deux cylindres  ", "\n a point belonging to the axis of the cylinders  ");
  const Coordonnee C = Acquisition_interactive_point();
  Dit("\n rayon du premier cylindre (on retient la partie positive) ",
      "\n radius of the first cylinder (only the absolute value will be kept) ");
  const double r1 = Lect_positif_condition();
  Dit("\n rayon du second cylindre (on retient la partie positive) ",
      "\n radius of the second cylinder (only the absolute value will be kept) ");
  const double r2 = Lect_positif_condition();
  Dit("\n vecteur definissant  l'axe des cylindres  ", "\n  vector of the axis of the cylinders  ");
  const Coordonnee a = Acquisition_interactive_vecteur();
  Verifie_axe(a);
  tab_cylindre.Change_taille(0);
  // The larger radius goes to slot 1 and the smaller to slot 2, the order ExeEntreCylindre relies
  // on. If they were exchanged, a point would have to be inside the small cylinder and outside the
  // large one, and nothing would pass.
  tab_cylindre.Change_taille(2, Cylindre(Cercle(C, std::max(r1, r2), &a)));
  tab_cylindre(2) = Cylindre(Cercle(C, std::min(r1, r2), &a));
}

// For radii 3 and 1, a point 2 from the axis is inside slot 1 and outside slot 2 and is kept; at
// 0.5 it is inside both and rejected, at 4 it is outside both and rejected.
bool Maillage::ExeEntreCylindre(const Tableau<Coordonnee>& t_M) const
{
  for (int i = 1; i <= t_M.Taille(); ++i)
    if (!tab_cylindre(1).Dedans(t_M(i)) || tab_cylindre(2).Dedans(t_M(i))) return false;
  return true;
}

// Fills tab_sphere(1) for in_sphere and ex_sphere alike.
void Maillage::InitDansSphere()
{
  Dit("\n -- condition : dans ou a l'exterieur d'une sphere ---- ",
      "\n -- condition : inside or outside of a sphere ---- ", false);
  Dit("\n le centre de la sphere  ", "\n the sphere center  ");
  const Coordonnee C = Acquisition_interactive_point();
  Dit("\n rayon de la sphere (on retient la partie positive) ",
      "\n radius of the sphere (only the absolute value will be kept) ");
  const double r = Lect_positif_condition();
  tab_sphere.Change_taille(0);
  tab_sphere.Change_taille(1, Sphere(C, r));
}

// True for an empty set, since no point contradicts it; the same holds for the other region tests
// that loop over t_M.
bool Maillage::ExeDansSphere(const Tableau<Coordonnee>& t_M) const
{
  for (int i = 1; i <= t_M.Taille(); ++i)
    if (!tab_sphere(1).Dedans(t_M(i))) return false;
  return true;
}

// As for circles and cylinders, an entity crossing the surface is refused here as well as by
// ExeDansSphere.
bool Maillage::ExeOutSpheres(const Tableau<Coordonnee>& t_M) const
{
  for (int i = 1; i <= t_M.Taille(); ++i)
    if (tab_sphere(1).Dedans(t_M(i))) return false;
  return true;
}

void Maillage::InitEntreSpheres()
{
  Dit("\n -- condition : entre deux spheres ---- ", "\n -- condition :between two spheres ---- ", false);
  Dit("\n  le centre des spheres  ", "\n the center of the spheres  ");
  const Coordonnee C = Acquisition_interactive_point();
  Dit("\n rayon de la premiere sphere (on retient la partie positive) ",
      "\n radius of the first sphere (only the absolute value will be kept) ");
  const double r1 = Lect_positif_condition();
  Dit("\n rayon de la seconde sphere (on retient la partie positive) ",
      "\n radius of the second sphere (only the absolute value will be kept) ");
  const double r2 = Lect_positif_condition();
  tab_sphere.Change_taille(0);
  // Sorted by radius like the circles: outer sphere in slot 1, inner one in slot 2, so the user
  // may give the two radii in either order.
  tab_sphere.Change_taille(2, Sphere(C, std::max(r1, r2)));
  tab_sphere(2) = Sphere(C, std::min(r1, r2));
}

// Keeps entities whose points all lie in the shell. One that has a node in the hollow centre or
// beyond the outer sphere is rejected at that node.
bool Maillage::ExeEntreSpheres(const Tableau<Coordonnee>& t_M) const
{
  for (int i = 1; i <= t_M.Taille(); ++i)
    if (!tab_sphere(1).Dedans(t_M(i)) || tab_sphere(2).Dedans(t_M(i))) return false;
  return true;
}
