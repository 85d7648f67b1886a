// Contact element: dead-angle boundaries, smoothed normals, following onto a neighbouring
// boundary and the geometric factors of the penalty, on hexahedra of side 2.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EtatParaGlob.h"
#include "FichierCourbes.h"
#include "ProcessusNeuf.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "MembEssai.h"
#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/ElContact.h"
#include "elements/bars/Biellette.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "laws/elastic/Loi_iso_elas1D.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"

namespace elcontact_chemins
{
using namespace hexatest;

Coordonnee Cube_centre(const Coordonnee& p) { return p; }  // side 2, centre 0
Coordonnee Cube_a_droite(const Coordonnee& p) { return Coordonnee(p(1) + 2., p(2), p(3)); }
Coordonnee Cube_double(const Coordonnee& p) { return Coordonnee(2. * p(1), 2. * p(2), 2. * p(3)); }

// Contact control parameters read from a command file, active for the object's life.
class ParaChemins
{
 public:
  explicit ParaChemins(const std::string& lignes)
  {
    Dimension3();
    FichierCourbes f("controle\npara_contact\n" + lignes + "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] { pa.Lecture_paraAlgoControle(*f.lecteur); });
    ancien = ParaGlob::param->ParaAlgoControleActifs();
    ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
  }
  ~ParaChemins() { ParaGlob::param->ChangeParaAlgoControleActifs(ancien); }
  ParaAlgoControle pa;

 private:
  ParaAlgoControle* ancien = nullptr;
};

bool Proche(const Coordonnee& a, const Coordonnee& b) { return (a - b).Norme() < 1e-12; }

// A hexahedron computed once at rest, and its boundaries picked by their corners.
struct Bloc
{
  Element1 e;
  explicit Bloc(Coordonnee (*initial)(const Coordonnee&), int num = 1) : e(Genres()[0], initial, DEFORMATION_STANDART, num)
  {
    e.el->Calcul_implicit(e.pa);
  }
  // The face (genre 1), edge (2) or point (3) whose nodes are at the given initial
  // positions, as a Front of the given owner (this element when null).
  std::unique_ptr<Front> Frontiere(int genre, const std::vector<Coordonnee>& coins, int angle = 0,
                                   Element* proprietaire = nullptr)
  {
    const int nb = genre == 1 ? 6 : (genre == 2 ? 12 : 8);
    for (int f = 1; f <= nb; f++)
    {
      ElFrontiere* fr = genre == 1 ? e.el->Frontiere_surfacique(f, true)
                                   : (genre == 2 ? e.el->Frontiere_lineique(f, true) : e.el->Frontiere_points(f, true));
      const Tableau<Noeud*>& tn = fr->TabNoeud();
      if (tn.Taille() != static_cast<int>(coins.size()))
        continue;
      bool tous = true;
      for (int r = 1; r <= tn.Taille(); r++)
      {
        bool trouve = false;
        for (const Coordonnee& c : coins) trouve = trouve || Proche(tn(r)->Coord0(), c);
        tous = tous && trouve;
      }
      if (tous)
        return std::make_unique<Front>(*fr, proprietaire != nullptr ? proprietaire : e.el.get(), f, angle);
    }
    return nullptr;
  }
  Noeud* Noeud_en(const Coordonnee& X)
  {
    for (auto& n : e.noeuds)
      if (Proche(n->Coord0(), X))
        return n.get();
    return nullptr;
  }
};

const std::vector<Coordonnee> kFaceHaut = {Coordonnee(-1., -1., 1.), Coordonnee(1., -1., 1.), Coordonnee(1., 1., 1.),
                                           Coordonnee(-1., 1., 1.)};
const std::vector<Coordonnee> kArete = {Coordonnee(-1., 1., 1.), Coordonnee(1., 1., 1.)};  // along X1
const Coordonnee kCoin(1., 1., 1.);

std::unique_ptr<Noeud> Esclave(const Coordonnee& Xt, const Coordonnee& Xtdt, int num = 100)
{
  Tableau<Ddl> ddl(3);
  for (int i = 1; i <= 3; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), Xt(i), LIBRE);
  auto n = std::make_unique<Noeud>(num, Xt, Xt, Xt, ddl, 2);
  n->Change_coord2(Xtdt);
  return n;
}

// Gives the nodes the surface normal N_FRONT_t n(X0), as the mesh does.
void Normales(const Tableau<Noeud*>& tn, const std::function<Coordonnee(const Coordonnee&)>& n)
{
  const TypeQuelconque_enum_etendu id(N_FRONT_t);
  for (int r = 1; r <= tn.Taille(); r++)
  {
    if (!tn(r)->Existe_ici(id))
      tn(r)->AjoutUnTypeQuelconque(TypeQuelconque(N_FRONT_t, EPS11, Grandeur_coordonnee(Coordonnee(3))));
    static_cast<Grandeur_coordonnee*>(tn(r)->ModifGrandeur_quelconque(id).Grandeur_pointee())->ConteneurCoordonnee() =
        n(tn(r)->Coord0());
  }
}

void ExpectCoord(const Coordonnee& a, const Coordonnee& b, const std::string& quoi, double tol = 1e-9)
{
  ASSERT_EQ(a.Dimension(), b.Dimension()) << quoi;
  for (int i = 1; i <= a.Dimension(); i++) EXPECT_NEAR(a(i), b(i), tol) << quoi << " component " << i;
}

Coordonnee Un(double x)
{
  Coordonnee X(1);
  X(1) = x;
  return X;
}

Coordonnee Unitaire(Coordonnee a)
{
  a.Normer();
  return a;
}

// ------------------------------------------------------------------ smoothed normals

// With smoothing, the normal is the normalised interpolation, at the boundary's current
// point and whatever the tangent, of the normals at its nodes of the zone's faces that hold
// them: the mesh's nodal normals, which lean towards the body's sides at the edge of the zone
// ((x, y, 2) here), play no part, and a lone face z = 1 keeps its own normal.
TEST(ElContactChemins, NormaleLisseeDesFacesDeLaZone)
{
  ParaChemins c("CONTACT_TYPE 2");
  Bloc b(Cube_centre);
  auto face = b.Frontiere(1, kFaceHaut);
  ASSERT_TRUE(face);
  const Coordonnee P(0.3, -0.4, 1.);
  auto s = Esclave(Coordonnee(0.3, -0.4, 1.05), Coordonnee(0.3, -0.4, 0.95));
  ElContact::Fct_nD_contact fct;
  ElContact el(face.get(), s.get(), fct);
  Normales(face->Eleme()->TabNoeud(), [](const Coordonnee& X) { return Coordonnee(X(1), X(2), 2.); });
  el.Change_lissage_normale(1);
  Coordonnee pied(3);
  ASSERT_TRUE(el.Elfront()->Eleme()->Projection_normale(*s->Coord2(), pied));
  ExpectCoord(pied, P, "projection");
  const Coordonnee attendue(0., 0., 1.);
  // a tangent plane given from elsewhere is replaced by the one at the current point
  Plan pl(Coordonnee(0., 0., 5.), Coordonnee(1., 0., 0.));
  Droite dr;
  ExpectCoord(el.Calcul_Normale(3, pl, dr, 2), attendue, "Calcul_Normale");
  Coordonnee N, M;
  Vecteur phi;
  EXPECT_EQ(el.RecupInfo(N, M, phi, true), nullptr);  // no variations of a smoothed normal
  ExpectCoord(N, attendue, "RecupInfo N");
  ExpectCoord(M, P, "RecupInfo M");
  // bilinear interpolation values at (0.3, -0.4) of the face of side 2
  const Tableau<Noeud*>& tn = el.Elfront()->Eleme()->TabNoeud();
  ASSERT_EQ(phi.Taille(), 4);
  for (int r = 1; r <= 4; r++)
  {
    const Coordonnee& X = tn(r)->Coord0();
    EXPECT_NEAR(phi(r), 0.25 * (1. + X(1) * 0.3) * (1. + X(2) * -0.4), 1e-12) << r;
  }
}

// On a warped face the zone's normals differ from node to node: the smoothed normal weighs
// each with the interpolation value of the point, however many nodes the face gives a
// normal before the sum is made (the values are those of the point, not of the last node
// whose normal was computed). Several points, so that no single node's normal passes.
TEST(ElContactChemins, NormaleLisseeFaceGauchiePondereeAuPoint)
{
  const double a = 0.2;  // the face z = 1 + a x y at t+dt
  const Coordonnee points[] = {Coordonnee(0.3, -0.4, 0.), Coordonnee(0., 0., 0.), Coordonnee(-0.7, 0.55, 0.),
                               Coordonnee(0.9, 0.9, 0.)};
  for (const Coordonnee& q : points)
  {
    ParaChemins c("CONTACT_TYPE 2");
    Bloc b(Cube_centre);
    auto face = b.Frontiere(1, kFaceHaut);
    ASSERT_TRUE(face);
    const Tableau<Noeud*>& tn = face->Eleme()->TabNoeud();
    for (int r = 1; r <= tn.Taille(); r++)
    {
      Coordonnee X = tn(r)->Coord0();
      X(3) = 1. + a * X(1) * X(2);
      tn(r)->Change_coord2(X);
    }
    const double zq = 1. + a * q(1) * q(2);
    auto s = Esclave(Coordonnee(q(1), q(2), zq + 0.05), Coordonnee(q(1), q(2), zq - 0.01));
    ElContact::Fct_nD_contact fct;
    ElContact el(face.get(), s.get(), fct);
    Normales(tn, [](const Coordonnee& X) { return Unitaire(Coordonnee(X(1), X(2), 2.)); });
    el.Change_lissage_normale(1);
    Coordonnee pied(3);
    ASSERT_TRUE(el.Elfront()->Eleme()->Projection_normale(*s->Coord2(), pied)) << q;
    Coordonnee N, M;
    Vecteur phi;
    el.RecupInfo(N, M, phi, false);
    ASSERT_EQ(phi.Taille(), 4);
    // the zone's normal at node (x, y) of the bilinear face: (-a y, -a x, 1), normalised
    Coordonnee attendue(3);
    for (int r = 1; r <= 4; r++)
    {
      const Coordonnee& X = tn(r)->Coord0();
      attendue += Unitaire(Coordonnee(-a * X(2), -a * X(1), 1.)) * phi(r);
    }
    attendue.Normer();
    ExpectCoord(N, attendue, "RecupInfo", 1e-12);
    Plan pl(Coordonnee(0., 0., 5.), Coordonnee(1., 0., 0.));
    Droite dr;
    ExpectCoord(el.Calcul_Normale(3, pl, dr, 2), attendue, "Calcul_Normale", 1e-12);
  }
}

// A path of type 5 (an element past its first activation, or glued) with smoothing takes
// the smoothed normal alone: the normal the element held before plays no part (the face
// turned since, its new normal (0, -0.6, 0.8)).
TEST(ElContactChemins, TrajectoireType5LisseeRepartDeZero)
{
  struct Cas
  {
    const char* nom;
    bool collant;
    int activations;  // beyond the one of the construction
  };
  const Cas cas[] = {{"deuxieme activation", false, 1}, {"colle", true, 0}};
  for (const Cas& k : cas)
  {
    ParaChemins c("CONTACT_TYPE 2");
    Bloc b(Cube_centre);
    auto face = b.Frontiere(1, kFaceHaut);
    ASSERT_TRUE(face);
    auto s = Esclave(Coordonnee(0.3, -0.4, 1.05), Coordonnee(0.35, -0.4, 0.95));
    ElContact::Fct_nD_contact fct;
    ElContact el(face.get(), s.get(), fct, nullptr, k.collant ? 1 : 0);
    for (int a = 0; a < k.activations; a++) el.Met_actif();
    el.Change_lissage_normale(1);
    Coordonnee pied(3);
    ASSERT_TRUE(el.Elfront()->Eleme()->Projection_normale(Coordonnee(0.3, -0.4, 0.95), pied));
    // a first normal, held by the element: the flat face's
    Normales(face->Eleme()->TabNoeud(), [](const Coordonnee& X) { return Coordonnee(X(1), X(2), 2.); });
    el.Decol();
    ExpectCoord(el.Normale_actuelle(), Coordonnee(0., 0., 1.), std::string(k.nom) + " before");
    // the face turned onto the plane z = 1 + 0.75 y at t+dt
    const Tableau<Noeud*>& tn = face->Eleme()->TabNoeud();
    for (int r = 1; r <= tn.Taille(); r++)
    {
      Coordonnee X = tn(r)->Coord0();
      X(3) = 1. + 0.75 * X(2);
      tn(r)->Change_coord2(X);
    }
    int type = -1;
    const Coordonnee V = el.Trajectoire(type);
    EXPECT_EQ(type, 5) << k.nom;
    ExpectCoord(V, Coordonnee(0., -0.6, 0.8), std::string(k.nom) + " path");
    ExpectCoord(el.Normale_actuelle(), Coordonnee(0., -0.6, 0.8), std::string(k.nom) + " N");
  }
}

// ------------------------------------------------------------------ dead-angle boundaries

// A dead-angle point: contact inside its owner element only; the contact point is the
// boundary's node, the normal its nodal normal, phi_theta_0 the one entry 1.
TEST(ElContactChemins, AngleMortPoint)
{
  struct Cas
  {
    Coordonnee Xtdt;
    bool contact;
  };
  const Cas cas[] = {{Coordonnee(0.9, 0.9, 0.9), true}, {Coordonnee(1.1, 0.9, 0.9), false}};
  for (const Cas& k : cas)
  {
    ParaChemins c("CONTACT_TYPE 2");
    Bloc b(Cube_centre);
    auto point = b.Frontiere(3, {kCoin}, 1);
    ASSERT_TRUE(point);
    const Coordonnee n = Unitaire(Coordonnee(1., 1., 1.));
    Normales(point->Eleme()->TabNoeud(), [&](const Coordonnee&) { return n; });
    auto s = Esclave(Coordonnee(1.05, 0.95, 0.95), k.Xtdt);
    ElContact::Fct_nD_contact fct;
    ElContact el(point.get(), s.get(), fct);
    const Coordonnee avant = el.Point_intersection();
    ASSERT_EQ(el.Contact(true), k.contact) << k.Xtdt;
    ExpectCoord(el.Normale_actuelle(), n, "normal");
    if (!k.contact)
    {
      EXPECT_EQ(el.Point_intersection().Dimension(), avant.Dimension());
      EXPECT_EQ(el.Elfront_initiale(), nullptr);
      continue;
    }
    ExpectCoord(el.Point_intersection(), kCoin, "contact point");
    ASSERT_EQ(el.Phi_theta_0().Taille(), 1);
    EXPECT_EQ(el.Phi_theta_0()(1), 1.);
    EXPECT_NE(el.Elfront_initiale(), nullptr);
    Coordonnee N, M;
    Vecteur phi;
    EXPECT_EQ(el.RecupInfo(N, M, phi, true), nullptr);
    ExpectCoord(N, n, "RecupInfo N");
    ExpectCoord(M, kCoin, "RecupInfo M");
  }
}

// A dead-angle line: contact inside its owner element at the normal projection of the
// slave node on the line; the normal interpolates the nodal normals (0, 1, 0) at x = -1
// and (0, 0, 1) at x = 1, so (0, 1 - x, 1 + x) normalised at the foot x.
TEST(ElContactChemins, AngleMortLigne)
{
  struct Cas
  {
    Coordonnee Xtdt;
    bool contact;
  };
  const Cas cas[] = {{Coordonnee(0.5, 0.9, 0.8), true}, {Coordonnee(-0.6, 0.95, 0.7), true},
                     {Coordonnee(0.5, 1.1, 0.8), false}};
  for (const Cas& k : cas)
  {
    ParaChemins c("CONTACT_TYPE 2");
    Bloc b(Cube_centre);
    auto ligne = b.Frontiere(2, kArete, 1);
    ASSERT_TRUE(ligne);
    Normales(ligne->Eleme()->TabNoeud(),
             [](const Coordonnee& X) { return X(1) < 0. ? Coordonnee(0., 1., 0.) : Coordonnee(0., 0., 1.); });
    auto s = Esclave(Coordonnee(k.Xtdt(1), 1.05, 1.05), k.Xtdt);
    ElContact::Fct_nD_contact fct;
    ElContact el(ligne.get(), s.get(), fct);
    ASSERT_EQ(el.Contact(true), k.contact) << k.Xtdt;
    if (!k.contact)
      continue;
    const double x = k.Xtdt(1);
    const Coordonnee pied(x, 1., 1.);
    ExpectCoord(el.Point_intersection(), pied, "contact point");
    const Tableau<Noeud*>& tn = el.Elfront()->Eleme()->TabNoeud();
    ASSERT_EQ(el.Phi_theta_0().Taille(), 2);
    for (int r = 1; r <= 2; r++)
      EXPECT_NEAR(el.Phi_theta_0()(r), 0.5 * (1. + tn(r)->Coord0()(1) * x), 1e-12) << r;
    const Coordonnee attendue = Unitaire(Coordonnee(0., 1. - x, 1. + x));
    Coordonnee N, M;
    Vecteur phi;
    EXPECT_EQ(el.RecupInfo(N, M, phi, true), nullptr);
    ExpectCoord(N, attendue, "RecupInfo N");
    ExpectCoord(M, pied, "RecupInfo M");
    Plan pl;
    Droite dr;
    ExpectCoord(el.Calcul_Normale(3, pl, dr, 1), attendue, "Calcul_Normale");
  }
}

// ------------------------------------------------------------------ following

// Two cubes side by side (x in [-1, 1] and [1, 3]): the slave node pressed through the top
// of the right one while its element is on the top of the left one.
struct DeuxBlocs
{
  Bloc gauche{Cube_centre, 1};
  Bloc droite{Cube_a_droite, 2};
  std::unique_ptr<Front> face_g = gauche.Frontiere(1, kFaceHaut);
  std::unique_ptr<Front> face_d = droite.Frontiere(
      1, {Coordonnee(1., -1., 1.), Coordonnee(3., -1., 1.), Coordonnee(3., 1., 1.), Coordonnee(1., 1., 1.)});
};

// The point the following finds on the extension of the left face for the path down
// through (1.4, 0.2): one step of the face from its centre reaches theta = (1.4, 0.2),
// outside; the tangent plane at the edge continues the flat face, so the point is where
// the path crosses that plane, outside the face's box, which ends the loop.
Coordonnee Prolongement() { return Coordonnee(1.4, 0.2, 1.); }

// Leaving the boundary onto an ordinary neighbour: result 2, the element is on a copy of
// the neighbour with its nodes, the contact point is on it; the roll-back brings the
// boundary of t back. Without neighbour: -1 at the point on the extension of the face; a
// kinematic contact moves the slave node along the normal onto the face's plane.
TEST(ElContactChemins, ActualisationVersLaFrontiereVoisine)
{
  struct Cas
  {
    int type;
    bool voisin;
    int resultat;
    double z_esclave;  // X3 of the slave node at t+dt after the following
  };
  const Cas cas[] = {{2, true, 2, 0.98}, {2, false, -1, 0.98}, {1, false, -1, 1.}, {1, true, 2, 1.}};
  for (const Cas& k : cas)
  {
    ParaChemins c("CONTACT_TYPE " + std::to_string(k.type));
    DeuxBlocs d;
    ASSERT_TRUE(d.face_g && d.face_d);
    if (k.voisin)
      d.face_g->DefMitoyen(Tableau<Front*>(1, d.face_d.get()));
    auto s = Esclave(Coordonnee(1.4, 0.2, 1.05), Coordonnee(1.4, 0.2, 0.98));
    ElContact::Fct_nD_contact fct;
    ElContact el(d.face_g.get(), s.get(), fct, d.face_g.get(), 0);
    const std::string quoi = "type " + std::to_string(k.type) + (k.voisin ? " voisin" : " seul");
    EXPECT_EQ(el.Actualisation(), k.resultat) << quoi;
    const Coordonnee M = k.voisin ? Coordonnee(1.4, 0.2, 1.) : Prolongement();
    ExpectCoord(el.Point_intersection(), M, quoi + " point");
    EXPECT_NEAR((*s->Coord2())(3), k.z_esclave, 1e-9) << quoi;
    // a kinematic contact moves the slave node along the normal only
    EXPECT_NEAR((*s->Coord2())(1), 1.4, 1e-9) << quoi;
    EXPECT_NEAR((*s->Coord2())(2), 0.2, 1e-9) << quoi;
    // the point and normal the forces use are those found: the boundary taken over keeps
    // its coordinates of that point
    Coordonnee Nr, Mr;
    Vecteur phi;
    el.RecupInfo(Nr, Mr, phi, false);
    ExpectCoord(Mr, M, quoi + " RecupInfo point");
    ExpectCoord(Nr, Coordonnee(0., 0., 1.), quoi + " RecupInfo normal");
    const Front& attendue = k.voisin ? *d.face_d : *d.face_g;
    EXPECT_TRUE(el.Elfront()->MemeOrigine(attendue)) << quoi;
    EXPECT_NE(el.Elfront(), &attendue) << quoi;  // a copy
    ASSERT_EQ(el.Const_TabNoeud().Taille(), 5) << quoi;
    for (int r = 1; r <= 4; r++) EXPECT_EQ(el.Const_TabNoeud()(r + 1), attendue.Eleme_const()->TabNoeud_const()(r));
    el.TversTdt();
    EXPECT_TRUE(el.Elfront()->MemeOrigine(*d.face_g)) << quoi;
    EXPECT_EQ(el.Const_TabNoeud()(2), d.face_g->Eleme()->TabNoeud()(1)) << quoi;
  }
}

// Two changes of boundary within one increment, the second one back onto the boundary of t:
// the copy of the neighbour taken first is deleted by the second change, and the following
// goes on from the boundary taken (result 2, the point, the node table); a further
// following keeps it (1), and the roll-back brings the boundary of t back.
TEST(ElContactChemins, DeuxChangementsDeFrontiereDansUnIncrement)
{
  struct Cas
  {
    int type;
    double z_esclave;  // X3 of the slave node at t+dt after the following
  };
  for (const Cas& k : {Cas{2, 0.98}, Cas{1, 1.}})
  {
    const std::string quoi = "type " + std::to_string(k.type);
    ParaChemins c("CONTACT_TYPE " + std::to_string(k.type));
    DeuxBlocs d;
    ASSERT_TRUE(d.face_g && d.face_d);
    d.face_g->DefMitoyen(Tableau<Front*>(1, d.face_d.get()));
    d.face_d->DefMitoyen(Tableau<Front*>(1, d.face_g.get()));
    auto s = Esclave(Coordonnee(1.4, 0.2, 1.05), Coordonnee(1.4, 0.2, 0.98));
    ElContact::Fct_nD_contact fct;
    ElContact el(d.face_g.get(), s.get(), fct, d.face_g.get(), 0);
    ASSERT_EQ(el.Actualisation(), 2) << quoi;
    ASSERT_TRUE(el.Elfront()->MemeOrigine(*d.face_d)) << quoi;
    // the node comes back above the left face within the same increment
    s->Change_coord2(Coordonnee(0.6, 0.2, 0.98));
    EXPECT_EQ(el.Actualisation(), 2) << quoi;
    EXPECT_TRUE(el.Elfront()->MemeOrigine(*d.face_g)) << quoi;
    const Coordonnee M(0.6, 0.2, 1.);
    ExpectCoord(el.Point_intersection(), M, quoi + " point");
    EXPECT_NEAR((*s->Coord2())(3), k.z_esclave, 1e-9) << quoi;
    ASSERT_EQ(el.Const_TabNoeud().Taille(), 5) << quoi;
    for (int r = 1; r <= 4; r++)
      EXPECT_EQ(el.Const_TabNoeud()(r + 1), d.face_g->Eleme_const()->TabNoeud_const()(r)) << quoi;
    Coordonnee Nr, Mr;
    Vecteur phi;
    el.RecupInfo(Nr, Mr, phi, false);
    ExpectCoord(Mr, M, quoi + " RecupInfo point");
    ExpectCoord(Nr, Coordonnee(0., 0., 1.), quoi + " RecupInfo normal");
    EXPECT_EQ(el.Actualisation(), 1) << quoi;
    EXPECT_TRUE(el.Elfront()->MemeOrigine(*d.face_g)) << quoi;
    el.TversTdt();
    EXPECT_TRUE(el.Elfront()->MemeOrigine(*d.face_g)) << quoi;
    EXPECT_EQ(el.Const_TabNoeud()(2), d.face_g->Eleme()->TabNoeud()(1)) << quoi;
  }
}

// Past NB_CHANGE_FRONTIERE_MAX changes within the increment the element stays on its
// boundary (1), neighbours untried; with the bound 0 or negative, a point on the boundary
// itself gives 0 and the contact point and normal of entry come back.
TEST(ElContactChemins, ActualisationBorneDesChangements)
{
  {
    ParaChemins c("CONTACT_TYPE 2\nNB_CHANGE_FRONTIERE_MAX 1");
    DeuxBlocs d;
    d.face_g->DefMitoyen(Tableau<Front*>(1, d.face_d.get()));
    auto s = Esclave(Coordonnee(1.4, 0.2, 1.05), Coordonnee(1.4, 0.2, 0.98));
    ElContact::Fct_nD_contact fct;
    ElContact el(d.face_g.get(), s.get(), fct, d.face_g.get(), 0);
    el.Change_frontiere(*d.face_g);
    el.Change_frontiere(*d.face_g);  // two changes, above the bound 1
    EXPECT_EQ(el.Actualisation(), 1);
    EXPECT_TRUE(el.Elfront()->MemeOrigine(*d.face_g));
    ExpectCoord(el.Point_intersection(), Prolongement(), "point");
  }
  for (int kmax : {0, -2})
  {
    ParaChemins c("CONTACT_TYPE 2\nNB_CHANGE_FRONTIERE_MAX " + std::to_string(kmax));
    DeuxBlocs d;
    auto s = Esclave(Coordonnee(0.2, 0.1, 1.05), Coordonnee(0.2, 0.1, 0.97));
    ElContact::Fct_nD_contact fct;
    ElContact el(d.face_g.get(), s.get(), fct, d.face_g.get(), 0);
    el.Mt_() = Coordonnee(-0.5, 0.5, 1.);
    el.Mtdt_() = Coordonnee(0.1, 0.1, 1.);
    el.Decol();
    const Coordonnee N0 = el.Normale_actuelle();
    EXPECT_EQ(el.Actualisation(), 0) << kmax;
    ExpectCoord(el.Point_intersection(), Coordonnee(-0.5, 0.5, 1.), "point of t");
    ExpectCoord(el.Normale_actuelle(), N0, "normal of entry");
  }
}

// An ordinary boundary whose neighbour is a dead-angle point: the slave node inside the
// point's owner moves the element onto the point (2), the contact point being its node.
TEST(ElContactChemins, ActualisationVersUnVoisinAngleMortPoint)
{
  ParaChemins c("CONTACT_TYPE 2");
  DeuxBlocs d;
  auto coin = d.droite.Frontiere(3, {Coordonnee(1., 1., 1.)}, 1);
  ASSERT_TRUE(coin);
  Normales(coin->Eleme()->TabNoeud(), [](const Coordonnee&) { return Coordonnee(0., 0., 1.); });
  Normales(d.face_g->Eleme()->TabNoeud(), [](const Coordonnee&) { return Coordonnee(0., 0., 1.); });
  d.face_g->DefMitoyen(Tableau<Front*>(1, coin.get()));
  auto s = Esclave(Coordonnee(1.4, 0.2, 1.05), Coordonnee(1.4, 0.2, 0.98));
  ElContact::Fct_nD_contact fct;
  ElContact el(d.face_g.get(), s.get(), fct, d.face_g.get(), 0);
  EXPECT_EQ(el.Actualisation(), 2);
  EXPECT_TRUE(el.Elfront()->MemeOrigine(*coin));
  ExpectCoord(el.Point_intersection(), Coordonnee(1., 1., 1.), "point");
  ASSERT_EQ(el.Const_TabNoeud().Taille(), 2);
  EXPECT_EQ(el.Const_TabNoeud()(2), coin->Eleme()->TabNoeud()(1));
}

// Following on a dead-angle point: inside its owner 1, outside -1 at its node, and 1 again
// once the changes of the increment exceed the bound.
TEST(ElContactChemins, ActualisationAngleMortPoint)
{
  struct Cas
  {
    Coordonnee Xtdt;
    int changements;
    int resultat;
  };
  const Cas cas[] = {{Coordonnee(0.9, 0.9, 0.9), 0, 1}, {Coordonnee(1.1, 0.9, 0.9), 0, -1},
                     {Coordonnee(1.1, 0.9, 0.9), 2, 1}};
  for (const Cas& k : cas)
  {
    ParaChemins c("CONTACT_TYPE 2\nNB_CHANGE_FRONTIERE_MAX 1");
    Bloc b(Cube_centre);
    auto point = b.Frontiere(3, {kCoin}, 1);
    const Coordonnee n = Unitaire(Coordonnee(1., 1., 1.));
    Normales(point->Eleme()->TabNoeud(), [&](const Coordonnee&) { return n; });
    auto s = Esclave(Coordonnee(1.05, 0.95, 0.95), k.Xtdt);
    ElContact::Fct_nD_contact fct;
    ElContact el(point.get(), s.get(), fct, point.get(), 0);
    for (int i = 0; i < k.changements; i++) el.Change_frontiere(*point);
    EXPECT_EQ(el.Actualisation(), k.resultat) << k.Xtdt << " " << k.changements;
    ExpectCoord(el.Point_intersection(), kCoin, "point");
    ExpectCoord(el.Normale_actuelle(), n, "normal");
  }
}

// Following on a dead-angle line whose owner (side 4) holds slave positions beyond the
// line's ends: inside with the foot on the line gives 1 at the foot (a kinematic contact
// moves the slave node there); a foot beyond the end gives 0 within the bound on changes;
// past it, with no point to move onto, the element keeps its point of t and reports -1,
// the slave node staying where it is.
TEST(ElContactChemins, ActualisationAngleMortLigne)
{
  struct Cas
  {
    const char* nom;
    Coordonnee Xtdt;
    int changements;
    int resultat;
    Coordonnee Mtdt;     // expected contact point
    Coordonnee esclave;  // expected slave position at t+dt
  };
  const Coordonnee Mt(-0.7, 1., 1.), Mtdt_entree(0.2, 1., 1.);
  const Cas cas[] = {
      {"pied sur la ligne", Coordonnee(0.5, 0.9, 0.8), 0, 1, Coordonnee(0.5, 1., 1.), Coordonnee(0.5, 1., 1.)},
      {"pied hors ligne", Coordonnee(1.5, 0.9, 0.8), 0, 0, Mt, Coordonnee(1.5, 0.9, 0.8)},
      {"pied hors ligne, borne depassee", Coordonnee(1.5, 0.9, 0.8), 2, -1, Mt, Coordonnee(1.5, 0.9, 0.8)},
  };
  for (const Cas& k : cas)
  {
    ParaChemins c("CONTACT_TYPE 1\nNB_CHANGE_FRONTIERE_MAX 1");
    Bloc b(Cube_centre);
    Bloc grand(Cube_double, 2);
    auto ligne = b.Frontiere(2, kArete, 1, grand.e.el.get());
    ASSERT_TRUE(ligne);
    Normales(ligne->Eleme()->TabNoeud(),
             [](const Coordonnee& X) { return X(1) < 0. ? Coordonnee(0., 1., 0.) : Coordonnee(0., 0., 1.); });
    auto s = Esclave(Coordonnee(k.Xtdt(1), 1.05, 1.05), k.Xtdt);
    ElContact::Fct_nD_contact fct;
    ElContact el(ligne.get(), s.get(), fct, ligne.get(), 0);
    for (int i = 0; i < k.changements; i++) el.Change_frontiere(*ligne);
    el.Mt_() = Mt;
    el.Mtdt_() = Mtdt_entree;
    EXPECT_EQ(el.Actualisation(), k.resultat) << k.nom;
    ExpectCoord(el.Point_intersection(), k.Mtdt, std::string(k.nom) + " point");
    ExpectCoord(*s->Coord2(), k.esclave, std::string(k.nom) + " slave");
  }
}

// A dead-angle line left by the slave node (outside its owner): its neighbours are tried,
// an ordinary face met by the path along the line's normal (0, 0, 1), or a dead-angle point
// whose owner holds the node; the element moves onto the one accepted (2).
TEST(ElContactChemins, ActualisationAngleMortLigneVersSesVoisins)
{
  for (bool vers_point : {false, true})
  {
    ParaChemins c("CONTACT_TYPE 2");
    DeuxBlocs d;
    auto ligne = d.gauche.Frontiere(2, kArete, 1);
    auto coin = d.droite.Frontiere(3, {Coordonnee(1., 1., 1.)}, 1);
    ASSERT_TRUE(ligne && coin);
    for (Front* f : {ligne.get(), coin.get(), d.face_d.get()})
      Normales(f->Eleme()->TabNoeud(), [](const Coordonnee&) { return Coordonnee(0., 0., 1.); });
    Front* voisin = vers_point ? coin.get() : d.face_d.get();
    ligne->DefMitoyen(Tableau<Front*>(1, voisin));
    auto s = Esclave(Coordonnee(1.4, 0.2, 1.05), Coordonnee(1.4, 0.2, 0.98));
    ElContact::Fct_nD_contact fct;
    ElContact el(ligne.get(), s.get(), fct, ligne.get(), 0);
    EXPECT_EQ(el.Actualisation(), 2) << vers_point;
    EXPECT_TRUE(el.Elfront()->MemeOrigine(*voisin)) << vers_point;
    ExpectCoord(el.Point_intersection(), vers_point ? Coordonnee(1., 1., 1.) : Coordonnee(1.4, 0.2, 1.), "point");
    ASSERT_EQ(el.Const_TabNoeud().Taille(), voisin->Eleme()->TabNoeud().Taille() + 1);
    EXPECT_EQ(el.Const_TabNoeud()(2), voisin->Eleme()->TabNoeud()(1));
  }
}

// ------------------------------------------------------------------ penalty factors

// Geometric factor of a volume's line or point boundary, dead angle or not: K V / L^2 with
// L the mean distance between the 28 pairs of nodes of the cube of side 2; the same for
// the tangential factor. A point boundary that is no dead angle has no factor in space.
TEST(ElContactChemins, FacteursGeometriquesDesLignesEtPoints)
{
  const double L = (12. * 2. + 12. * 2. * std::sqrt(2.) + 4. * 2. * std::sqrt(3.)) / 28.;
  const double K = E_essai / (3. * (1. - 2. * nu_essai));
  struct Cas
  {
    const char* nom;
    int genre;
    int angle;
  };
  const Cas cas[] = {{"ligne angle mort", 2, 1}, {"ligne d'un volume", 2, 0}, {"point angle mort", 3, 1}};
  for (const Cas& k : cas)
  {
    ParaChemins c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 2\nPENALISATION_PENETRATION 0.1\n"
                  "TYPE_PENALISATION_TANGENTIELLE 2\nPENALISATION_TANGENTIELLE 3");
    Bloc b(Cube_centre);
    ASSERT_NEAR(b.e.el->Volume(), 8., 1e-12);
    ASSERT_NEAR(b.e.el->CompressibiliteMoyenne(), K, 1e-9 * K);
    auto f = k.genre == 2 ? b.Frontiere(2, kArete, k.angle) : b.Frontiere(3, {kCoin}, k.angle);
    ASSERT_TRUE(f);
    Normales(f->Eleme()->TabNoeud(), [](const Coordonnee&) { return Coordonnee(0., 0., 1.); });
    auto s = Esclave(Coordonnee(0.9, 1.05, 1.05), Coordonnee(0.9, 0.95, 0.95));
    ElContact::Fct_nD_contact fct;
    ElContact el(f.get(), s.get(), fct);
    const double G = K * 8. / (L * L);
    double d = 1.;
    EXPECT_NEAR(el.CalFactPenal(-0.01, d, 2), 0.1 * G, 1e-9 * G) << k.nom;
    EXPECT_EQ(d, 0.);
    EXPECT_NEAR(el.CalFactPenalTangentiel(0.01, d), 3. * G, 1e-9 * G) << k.nom;
  }
  ParaChemins c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 2");
  Bloc b(Cube_centre);
  auto point = b.Frontiere(3, {kCoin}, 0);
  ASSERT_TRUE(point);
  auto s = Esclave(Coordonnee(0.9, 1.05, 1.05), Coordonnee(0.9, 0.95, 0.95));
  ElContact::Fct_nD_contact fct;
  ElContact el(point.get(), s.get(), fct);
  double d = 0.;
  KV_EXPECT_STOP(el.CalFactPenal(-0.01, d, 2), "\n contact en dimension 3");
}

// A square membrane quadrangle of side 2 and thickness e in the plane z = 0, x from x0 to
// x0 + 2, computed once at rest with a plane-stress Hooke law.
struct Membrane
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Loi_iso_elas2D_C loi{E_essai, nu_essai};
  std::unique_ptr<ElemMemb2D> el;
  ParaAlgoControle pa;
  Membrane(double x0, double e) : el(membtest::Nouveau(membtest::G("Quad"), 1))
  {
    const Tableau<Coordonnee>& ref = el->ElementGeometrique_const().PtelemRef();
    for (int r = 1; r <= ref.Taille(); r++)
    {
      const Coordonnee X(x0 + 1. + ref(r)(1), ref(r)(2), 0.);
      Tableau<Ddl> ddl(3);
      for (int i = 1; i <= 3; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X(i), LIBRE);
      noeuds.push_back(std::make_unique<Noeud>(r, X, X, X, ddl, 1));
      el->Tab_noeud()(r) = noeuds.back().get();
    }
    BlocGen ep = membtest::Bloc("epaisseurs", "_", e);
    el->Complete(ep, nullptr);
    BlocGen m = membtest::Bloc("masse_volumique", nullptr, 2.);
    el->Complete(m, nullptr);
    el->DefLoi(&loi);
    el->Calcul_implicit(pa);
  }
  ~Membrane() { el.reset(); }
  // The membrane itself as a surface boundary, or its edge at x = x (a line boundary).
  std::unique_ptr<Front> Surface() { return std::make_unique<Front>(*el->Frontiere_surfacique(1, true), el.get(), 1); }
  std::unique_ptr<Front> Bord(double x)
  {
    for (int f = 1; f <= 4; f++)
    {
      ElFrontiere* fr = el->Frontiere_lineique(f, true);
      const Tableau<Noeud*>& tn = fr->TabNoeud();
      if (std::abs(tn(1)->Coord0()(1) - x) < 1e-12 && std::abs(tn(2)->Coord0()(1) - x) < 1e-12)
        return std::make_unique<Front>(*fr, el.get(), f);
    }
    return nullptr;
  }
};

// A shell or plate (an owner of dimension 2): its surface gets K S / D, S = 4 its area and
// D = 2 sqrt(2) its diagonal; its edge K (V / e) / l, the area V / e = 4 over the edge's
// length l = 2.
TEST(ElContactChemins, FacteursGeometriquesDUneCoque)
{
  ParaChemins c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 2\nPENALISATION_PENETRATION 0.1");
  const double e = 0.05;
  Membrane m(-1., e);
  ASSERT_NEAR(m.el->Volume(), 4. * e, 1e-12);
  ASSERT_NEAR(m.el->EpaisseurMoyenne(TEMPS_tdt), e, 1e-12);
  const double K = m.el->CompressibiliteMoyenne();
  ASSERT_GT(K, 0.);
  struct Cas
  {
    const char* nom;
    std::unique_ptr<Front> f;
    double G;
  };
  Cas cas[] = {{"coque", m.Surface(), K * 4. / (2. * std::sqrt(2.))}, {"plaque", m.Bord(1.), K * 4. / 2.}};
  for (Cas& k : cas)
  {
    ASSERT_TRUE(k.f) << k.nom;
    auto s = Esclave(Coordonnee(0.2, 0.1, 0.05), Coordonnee(0.2, 0.1, -0.01));
    ElContact::Fct_nD_contact fct;
    ElContact el(k.f.get(), s.get(), fct);
    double d = 1.;
    EXPECT_NEAR(el.CalFactPenal(-0.01, d, 2), 0.1 * k.G, 1e-9 * k.G) << k.nom;
  }
}

}  // namespace elcontact_chemins

// In axisymmetry (raised for this test only) a line boundary
// of an owner of dimension 2 gets K 2 pi R D^2 / S, the squared area 2 pi R D of the swept
// edge over the swept volume (a length, as S^2 / V in space), S = 4 the membrane's surface
// and D = 2 the edge's length; R is the slave node's radius where it stands (at t+dt: a
// factor taken at t kept the radius of the step before in the end state of a radial slide),
// not less than D / 6 (the weight of a node on the axis), whatever the radii of the master
// element.
TEST(ElContactAxisymetrie, FacteurGeometriqueDUneLigne)
{
  const EtatParaGlob etat;  // the axisymmetric flag raised below is lowered at the end
  elcontact_chemins::ParaChemins c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 2\nPENALISATION_PENETRATION 0.1");
  struct Cas
  {
    const char* nom;
    double x0;        // the membrane spans x0 .. x0 + 2 in radius, -1 .. 1 in height
    bool bord_haut;   // its top edge (y = 1), else its edge at x = x0 + 2
    Coordonnee Xt, Xtdt;
    double R;
  };
  const Cas cas[] = {
      {"bord exterieur", 1., false, Coordonnee(3.05, 0.1, 0.), Coordonnee(2.99, 0.1, 0.), 2.99},
      {"noeud sur l'axe", 0., true, Coordonnee(0., 1.05, 0.), Coordonnee(0., 0.99, 0.), 2. / 6.},
      {"pres de l'axe", 0., true, Coordonnee(0.2, 1.05, 0.), Coordonnee(0.2, 0.99, 0.), 2. / 6.},
      {"milieu", 0., true, Coordonnee(1., 1.05, 0.), Coordonnee(1., 0.99, 0.), 1.},
      {"noeud exterieur", 0., true, Coordonnee(2., 1.05, 0.), Coordonnee(2., 0.99, 0.), 2.},
  };
  // everything built in the plane first, as the original set-up of an axisymmetric run does
  struct Montage
  {
    std::unique_ptr<elcontact_chemins::Membrane> m;
    std::unique_ptr<Front> bord;
    std::unique_ptr<Noeud> s;
    std::unique_ptr<ElContact> el;
  };
  std::vector<Montage> montages;
  ElContact::Fct_nD_contact fct;
  for (const Cas& k : cas)
  {
    Montage a;
    a.m = std::make_unique<elcontact_chemins::Membrane>(k.x0, 0.05);
    a.m->Surface();
    if (k.bord_haut)
    {
      for (int f = 1; f <= 4 && !a.bord; f++)
      {
        ElFrontiere* fr = a.m->el->Frontiere_lineique(f, true);
        const Tableau<Noeud*>& tn = fr->TabNoeud();
        if (std::abs(tn(1)->Coord0()(2) - 1.) < 1e-12 && std::abs(tn(2)->Coord0()(2) - 1.) < 1e-12)
          a.bord = std::make_unique<Front>(*fr, a.m->el.get(), f);
      }
    }
    else
      a.bord = a.m->Bord(k.x0 + 2.);
    ASSERT_TRUE(a.bord) << k.nom;
    a.s = elcontact_chemins::Esclave(k.Xt, k.Xtdt);
    a.el = std::make_unique<ElContact>(a.bord.get(), a.s.get(), fct);
    montages.push_back(std::move(a));
  }
  ParaGlob::Change_en_AxiSymetrie();
  for (size_t i = 0; i < montages.size(); i++)
  {
    const Cas& k = cas[i];
    const double K = montages[i].m->el->CompressibiliteMoyenne();
    ASSERT_GT(K, 0.) << k.nom;
    const double G = K * 2. * M_PI * k.R * 2. * 2. / 4.;
    double d = 1.;
    EXPECT_NEAR(montages[i].el->CalFactPenal(-0.01, d, 2), 0.1 * G, 1e-9 * G) << k.nom;
  }
}

// In a space of one dimension (in a new run of the program: the line kind keeps the
// dimension of its first object): a bar from x = 0 to 1, section 0.01.
// Only its end points take part in contact; the normal at an end points away from the bar;
// a slave node crossing the end at x = 1 touches it there; the factor of a point is
// K V / L^2 with V = 0.01 and L = 1.
TEST(ElContactUneDimension, ContactPointContrePoint)
{
  kvtest::DansUnProcessusNeuf([] {
    ParaGlob para(1);
    ASSERT_EQ(ParaGlob::Dimension(), 1);
    ParaAlgoControle pa;
    {
      FichierCourbes f("controle\npara_contact\nCONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 2\n"
                       "PENALISATION_PENETRATION 0.1\nresultats\nfin_du_fichier\n");
      kvtest::CaptureCout([&] { pa.Lecture_paraAlgoControle(*f.lecteur); });
    }
    ParaAlgoControle* ancien = ParaGlob::param->ParaAlgoControleActifs();
    ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
    static Biellette prototype;
    std::unique_ptr<Element> barre(Element::Choix_element(1, 1, POUT, BIE1, MECA_SOLIDE_DEFORMABLE, ""));
    ElemMeca* b = dynamic_cast<ElemMeca*>(barre.get());
    ASSERT_NE(b, nullptr);
    std::vector<std::unique_ptr<Noeud>> noeuds;
    for (int r = 1; r <= 2; r++)
    {
      const Coordonnee X = elcontact_chemins::Un(r - 1.);
      Tableau<Ddl> ddl(1);
      ddl(1) = Ddl(X1, X(1), LIBRE);
      noeuds.push_back(std::make_unique<Noeud>(r, X, X, X, ddl, 1));
      b->Tab_noeud()(r) = noeuds.back().get();
    }
    BlocGen sec = membtest::Bloc("sections", "_", 0.01);
    b->Complete(sec, nullptr);
    Loi_iso_elas1D loi(1000., 0.3);
    b->DefLoi(&loi);
    ParaAlgoControle calcul;
    b->Calcul_implicit(calcul);
    const double K = b->CompressibiliteMoyenne();
    ASSERT_GT(K, 0.);
    auto bout = [&](double x) -> std::unique_ptr<Front> {
      for (int f = 1; f <= 2; f++)
      {
        ElFrontiere* fr = b->Frontiere_points(f, true);
        if (std::abs(fr->TabNoeud()(1)->Coord0()(1) - x) < 1e-12)
          return std::make_unique<Front>(*fr, b, f);
      }
      return nullptr;
    };
    auto esclave = [](double xt, double xtdt) {
      Tableau<Ddl> ddl(1);
      ddl(1) = Ddl(X1, xt, LIBRE);
      const Coordonnee X = elcontact_chemins::Un(xt);
      auto n = std::make_unique<Noeud>(100, X, X, X, ddl, 2);
      n->Change_coord2(elcontact_chemins::Un(xtdt));
      return n;
    };
    struct Cas
    {
      double x;       // the end
      double xt, xtdt;
      double normale;
    };
    const Cas cas[] = {{1., 1.2, 0.95, 1.}, {0., -0.2, 0.05, -1.}};
    for (const Cas& k : cas)
    {
      auto f = bout(k.x);
      ASSERT_TRUE(f) << k.x;
      auto s = esclave(k.xt, k.xtdt);
      ElContact::Fct_nD_contact fct;
      ElContact el(f.get(), s.get(), fct);
      EXPECT_TRUE(el.Contact(true)) << k.x;
      ASSERT_EQ(el.Point_intersection().Dimension(), 1);
      EXPECT_NEAR(el.Point_intersection()(1), k.x, 1e-12);
      Coordonnee N, M;
      Vecteur phi;
      el.RecupInfo(N, M, phi, false);
      ASSERT_EQ(N.Dimension(), 1);
      EXPECT_EQ(N(1), k.normale) << k.x;
      EXPECT_NEAR(M(1), k.x, 1e-12);
      double d = 1.;
      EXPECT_NEAR(el.CalFactPenal(-0.01, d, 2), 0.1 * K * 0.01, 1e-9 * K) << k.x;
    }
    // the bar itself as a master line: never in contact
    std::unique_ptr<Front> ligne = std::make_unique<Front>(*b->Frontiere_lineique(1, true), b, 1);
    auto s = esclave(0.6, 0.4);
    ElContact::Fct_nD_contact fct;
    ElContact el(ligne.get(), s.get(), fct);
    EXPECT_FALSE(el.Contact(true));
    ParaGlob::param->ChangeParaAlgoControleActifs(ancien);
  });
}
