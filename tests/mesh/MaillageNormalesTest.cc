// Nodal normals of a mesh: the mean outward normal of the exterior boundary (a cube of
// hexahedra, rigidly rotated at t and t+dt) and the mean normal of surface elements
// (test elements giving fixed normals), with their edge cases.

#include <cmath>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "MaillageLu.h"
#include "NombreAllocations.h"
#include "boundary/FrontPointF.h"
#include "boundary/FrontSurface.h"
#include "elements/Element.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "nodes/DdlElement.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/GeomSeg.h"
#include "reference_elements/GeomTriangle.h"

namespace {

// The value of the coordinate quantity e of a node.
Coordonnee Normale(const Noeud& noe, EnumTypeQuelconque e)
{
  const TypeQuelconque& q = noe.Grandeur_quelconque(TypeQuelconque_enum_etendu(e));
  return static_cast<const Grandeur_coordonnee*>(q.Const_Grandeur_pointee())->ConteneurCoordonnee_const();
}

void ExpectProche(const Coordonnee& a, const Coordonnee& b, const std::string& quoi)
{
  ASSERT_EQ(a.Dimension(), b.Dimension()) << quoi;
  for (int i = 1; i <= a.Dimension(); ++i)
    EXPECT_NEAR(a(i), b(i), 1e-12) << quoi << ", component " << i;
}

// ------------------------------------------------------------------ cube of hexahedra

// Rotation by angle a about the axis (1, 1, 1)/sqrt(3): no face stays parallel to a plane
// of the frame, so no scalar product of two face normals is an exact zero.
Coordonnee Tourne(const Coordonnee& x, double a)
{
  const double k = 1. / std::sqrt(3.);
  const Coordonnee u(k, k, k);
  const double c = std::cos(a), s = std::sin(a);
  const Coordonnee uxx(u(2) * x(3) - u(3) * x(2), u(3) * x(1) - u(1) * x(3), u(1) * x(2) - u(2) * x(1));
  return x * c + uxx * s + u * ((u * x) * (1. - c));
}

// Normalised sum of the outward normals of the cube faces [0, cote]^3 on which x lies;
// zero inside.
Coordonnee Normale_attendue(const Coordonnee& x, double cote)
{
  Coordonnee n(3);
  for (int i = 1; i <= 3; ++i)
  {
    if (x(i) == 0.)
      n(i) = -1.;
    else if (x(i) == cote)
      n(i) = 1.;
  }
  if (n.Norme() > 0.)
    n.Normer();
  return n;
}

struct Cube
{
  MaillageLu l;
  Maillage& m;
  static constexpr int n = 2;
  static constexpr double cote = n;

  Cube() : l(Kor_cube_hexa(n)), m(*l.mail) { kvtest::CaptureCout([&] { m.CreeElemFront(); }); }
  // Coordinates at t (rotation a1) and t+dt (rotation a2) for every node.
  void Tourne_t_tdt(double a1, double a2)
  {
    for (int i = 1; i <= m.Nombre_noeud(); ++i)
    {
      Noeud& noe = m.Noeud_mail(i);
      const Coordonnee x0 = noe.Coord0();
      noe.Insert_coord1(Tourne(x0, a1));
      noe.Travail_tdt();
      noe.Change_coord2(Tourne(x0, a2));
    }
  }
};

TEST(MaillageNormales, CubeFacesAretesCoinsEtInterieur)
{
  Cube c;
  const std::string sortie = kvtest::CaptureCout([&] { c.m.InitNormaleAuxNoeuds(); });
  EXPECT_EQ(sortie.find("attention"), std::string::npos) << sortie;
  int nb_face = 0, nb_arete = 0, nb_coin = 0, nb_interieur = 0;
  for (int i = 1; i <= c.m.Nombre_noeud(); ++i)
  {
    const Noeud& noe = c.m.Noeud_mail(i);
    const Coordonnee attendue = Normale_attendue(noe.Coord0(), Cube::cote);
    int nb_plans = 0;
    for (int k = 1; k <= 3; ++k) nb_plans += attendue(k) != 0.;
    (nb_plans == 0 ? nb_interieur : nb_plans == 1 ? nb_face : nb_plans == 2 ? nb_arete : nb_coin)++;
    const std::string quoi = "node " + std::to_string(i);
    ExpectProche(Normale(noe, N_FRONT_t0), attendue, quoi + " N_FRONT_t0");
    ExpectProche(Normale(noe, N_FRONT_t), attendue, quoi + " N_FRONT_t");
    // No surface element in a volume mesh.
    ExpectProche(Normale(noe, NN_SURF_t0), Coordonnee(3), quoi + " NN_SURF_t0");
    ExpectProche(Normale(noe, NN_SURF_t), Coordonnee(3), quoi + " NN_SURF_t");
  }
  EXPECT_EQ(nb_interieur, 1);
  EXPECT_EQ(nb_face, 6);
  EXPECT_EQ(nb_arete, 12);
  EXPECT_EQ(nb_coin, 8);
}

TEST(MaillageNormales, CubeTourneMisesAJourAtEtAtdt)
{
  // The updates combine the contributions by alignment: perpendicular faces of the cube
  // must still add up (edge and corner nodes), whatever the rounding of their scalar
  // product.
  Cube c;
  const double a1 = 0.3, a2 = -1.1;
  c.Tourne_t_tdt(a1, a2);
  kvtest::CaptureCout([&] { c.m.InitNormaleAuxNoeuds(); });
  std::string sortie = kvtest::CaptureCout([&] { c.m.MiseAjourNormaleAuxNoeuds(); });
  EXPECT_EQ(sortie.find("attention"), std::string::npos) << sortie;
  for (int i = 1; i <= c.m.Nombre_noeud(); ++i)
  {
    const Noeud& noe = c.m.Noeud_mail(i);
    const Coordonnee attendue = Normale_attendue(noe.Coord0(), Cube::cote);
    ExpectProche(Normale(noe, N_FRONT_t), Tourne(attendue, a1), "t, node " + std::to_string(i));
    ExpectProche(Normale(noe, N_FRONT_t0), attendue, "t0, node " + std::to_string(i));
  }
  sortie = kvtest::CaptureCout([&] { c.m.MiseAjourNormaleAuxNoeuds_de_tdt_vers_T(); });
  EXPECT_EQ(sortie.find("attention"), std::string::npos) << sortie;
  for (int i = 1; i <= c.m.Nombre_noeud(); ++i)
  {
    const Noeud& noe = c.m.Noeud_mail(i);
    const Coordonnee attendue = Normale_attendue(noe.Coord0(), Cube::cote);
    ExpectProche(Normale(noe, N_FRONT_t), Tourne(attendue, a2), "tdt, node " + std::to_string(i));
  }
}

TEST(MaillageNormales, TetraedreRegulierTourneEtEtireGardeSesCoins)
{
  // At a vertex of a regular tetrahedron the three face normals part by 109.5 degrees
  // (their products are -1/3): the updates add them all, as at t0, and the vertex keeps
  // the mean, turned with the body, in one half turn and a stretch along that mean.
  const double h = std::sqrt(2. / 3.), r = 1. / std::sqrt(3.);
  const std::vector<Coordonnee> sommets = {Coordonnee(r, 0., 0.), Coordonnee(-r / 2., 0.5, 0.),
                                           Coordonnee(-r / 2., -0.5, 0.), Coordonnee(0., 0., h)};
  std::ostringstream kor;
  kor.precision(17);
  kor << "nom_maillage tetra\nnoeuds\n4 NOEUDS\n";
  for (int i = 0; i < 4; ++i)
    kor << i + 1 << " " << sommets[i](1) << " " << sommets[i](2) << " " << sommets[i](3) << "\n";
  kor << "elements\n1 ELEMENTS\n1 TETRAEDRE LINEAIRE 1 2 3 4\n";
  // the prototype of the kind, built in 3D as the mesh is
  std::unique_ptr<Element> proto_tetra;
  {
    ParaGlob dimension3(3);
    proto_tetra.reset(Element::Choix_element(0, 0, TETRAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
  }
  MaillageLu l(kor.str());
  Maillage& m = *l.mail;
  kvtest::CaptureCout([&] { m.CreeElemFront(); });
  Coordonnee centre(3);
  for (const Coordonnee& x : sommets) centre += x * 0.25;
  kvtest::CaptureCout([&] { m.InitNormaleAuxNoeuds(); });
  // the mean at a vertex lies along the line from the centre, outward or inward as the
  // faces are oriented
  std::vector<Coordonnee> n0(4);
  for (int i = 1; i <= 4; ++i)
  {
    n0[i - 1] = Normale(m.Noeud_mail(i), N_FRONT_t0);
    Coordonnee radial = sommets[i - 1] - centre;
    radial.Normer();
    EXPECT_NEAR(std::fabs(n0[i - 1] * radial), 1., 1e-12) << "node " << i;
  }
  for (const double a : {0.2, 3.0})
  {
    for (int i = 1; i <= 4; ++i)
    {
      Noeud& noe = m.Noeud_mail(i);
      const Coordonnee x = Tourne(noe.Coord0(), a);
      noe.Insert_coord1(x);
      noe.Travail_tdt();
      noe.Change_coord2(x);
    }
    const std::string sortie = kvtest::CaptureCout([&] { m.MiseAjourNormaleAuxNoeuds_de_tdt_vers_T(); });
    EXPECT_EQ(sortie.find("attention"), std::string::npos) << sortie;
    for (int i = 1; i <= 4; ++i)
      ExpectProche(Normale(m.Noeud_mail(i), N_FRONT_t), Tourne(n0[i - 1], a),
                   "rotation " + std::to_string(a) + ", node " + std::to_string(i));
  }
  // stretched by 2 along the height: the top vertex keeps its mean (the axis)
  for (int i = 1; i <= 4; ++i)
  {
    Noeud& noe = m.Noeud_mail(i);
    Coordonnee x = noe.Coord0();
    x(3) = centre(3) + 2. * (x(3) - centre(3));
    noe.Change_coord2(x);
  }
  kvtest::CaptureCout([&] { m.MiseAjourNormaleAuxNoeuds_de_tdt_vers_T(); });
  ExpectProche(Normale(m.Noeud_mail(4), N_FRONT_t), n0[3], "stretched, node 4");
}

// .kor text of a regular tetrahedron of unit edges, its base in z = 0.
std::string Kor_tetraedre_regulier()
{
  const double h = std::sqrt(2. / 3.), r = 1. / std::sqrt(3.);
  const double x[4][3] = {{r, 0., 0.}, {-r / 2., 0.5, 0.}, {-r / 2., -0.5, 0.}, {0., 0., h}};
  std::ostringstream kor;
  kor.precision(17);
  kor << "nom_maillage tetra\nnoeuds\n4 NOEUDS\n";
  for (int i = 0; i < 4; ++i) kor << i + 1 << " " << x[i][0] << " " << x[i][1] << " " << x[i][2] << "\n";
  kor << "elements\n1 ELEMENTS\n1 TETRAEDRE LINEAIRE 1 2 3 4\n";
  return kor.str();
}

// A body read from its .kor with its boundary and its normals of t0, as a calculation and
// a restart make them; Place puts it turned by a about the axis of Tourne at t and t+dt.
struct CorpsTourne
{
  MaillageLu l;
  Maillage& m;
  explicit CorpsTourne(const std::string& kor) : l(kor), m(*l.mail)
  {
    kvtest::CaptureCout([&] { m.CreeElemFront(); });
    kvtest::CaptureCout([&] { m.InitNormaleAuxNoeuds(); });
  }
  void Place(double a)
  {
    for (int i = 1; i <= m.Nombre_noeud(); ++i)
    {
      Noeud& noe = m.Noeud_mail(i);
      const Coordonnee x = Tourne(noe.Coord0(), a);
      noe.Insert_coord1(x);
      noe.Travail_tdt();
      noe.Change_coord2(x);
    }
  }
  // the update of a pass at a, and every node's normal the one of t0 turned by a
  void Verifie_mise_a_jour(double a, const std::string& quoi)
  {
    Place(a);
    const std::string sortie = kvtest::CaptureCout([&] { m.MiseAjourNormaleAuxNoeuds_de_tdt_vers_T(); });
    EXPECT_EQ(sortie.find("attention"), std::string::npos) << quoi << "\n" << sortie;
    for (int i = 1; i <= m.Nombre_noeud(); ++i)
    {
      const Noeud& noe = m.Noeud_mail(i);
      ExpectProche(Normale(noe, N_FRONT_t), Tourne(Normale(noe, N_FRONT_t0), a),
                   quoi + ", turn " + std::to_string(a) + ", node " + std::to_string(i));
    }
  }
};

TEST(MaillageNormales, PremiereMiseAJourApresUnTourEtApresUneReprise)
{
  // A face's sign in the mean is that of its normal of t0 against the mean of t0, whatever
  // the turn at which the first update (of the run, or after a restart, whose boundaries
  // are made anew) meets it: a face turned past 90 degrees points against the mean of t0,
  // and its current normal would give it the wrong sign. Rows: the updates of a first run,
  // then (when it has some) those after a restart at its last turn (the restart's first
  // pass updates at that turn). Turns a about (1, 1, 1): a face normal of the cube makes
  // with its normal of t0 an angle whose cosine is (1 + 2 cos a) / 3, obtuse from 120
  // degrees (2.09 rad) to 240.
  struct Ligne
  {
    const char* quoi;
    std::vector<double> avant, apres;
  };
  const std::vector<Ligne> lignes = {
      {"first update at 143 degrees", {}, {2.5}},
      {"first update near a half turn", {}, {3.0}},
      {"first update turned the other way, at -126 degrees", {}, {-2.2}},
      {"a small turn, then one step to 143 degrees", {}, {0.3, 2.5}},
      {"restart at 133 degrees", {0.5, 1.2, 2.32}, {2.32, 3.5}},
      {"restart written at 69 degrees, then one step to 160", {0.5, 1.2}, {1.2, 2.8}},
      {"restart past a half turn", {1.5, 3.3}, {3.3, 4.5}},
  };
  // the prototype of the tetrahedron's kind, built in 3D as the mesh is
  std::unique_ptr<Element> proto_tetra;
  {
    ParaGlob dimension3(3);
    proto_tetra.reset(Element::Choix_element(0, 0, TETRAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
  }
  const std::vector<std::pair<const char*, std::string> > corps = {{"cube", Kor_cube_hexa(Cube::n)},
                                                                   {"tetrahedron", Kor_tetraedre_regulier()}};
  for (const auto& c : corps)
    for (const Ligne& l : lignes)
    {
      const std::string quoi = std::string(c.first) + ", " + l.quoi;
      {
        CorpsTourne premier(c.second);
        for (double a : l.avant) premier.Verifie_mise_a_jour(a, quoi + " (before the restart)");
      }
      CorpsTourne suite(c.second);
      for (double a : l.apres) suite.Verifie_mise_a_jour(a, quoi);
    }
}

TEST(MaillageNormales, MiseAjourDUnPasSansAllocation)
{
  // run at every step of an explicit calculation: once warm, the update allocates nothing
  Cube c;
  c.Tourne_t_tdt(0.3, -1.1);
  kvtest::CaptureCout([&] { c.m.InitNormaleAuxNoeuds(); });
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { c.m.MiseAjourNormaleAuxNoeuds_de_tdt_vers_T(); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { c.m.MiseAjourNormaleAuxNoeuds(); }), 0);
  // and still gives the normals of t+dt
  const Coordonnee attendue = Normale_attendue(c.m.Noeud_mail(1).Coord0(), Cube::cote);
  c.m.MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();
  ExpectProche(Normale(c.m.Noeud_mail(1), N_FRONT_t), Tourne(attendue, -1.1), "node 1");
}

TEST(MaillageNormales, InitDeuxFoisNAttachePasDeuxFois)
{
  Cube c;
  kvtest::CaptureCout([&] { c.m.InitNormaleAuxNoeuds(); });
  kvtest::CaptureCout([&] { c.m.InitNormaleAuxNoeuds(); });
  for (int i = 1; i <= c.m.Nombre_noeud(); ++i)
  {
    const Noeud& noe = c.m.Noeud_mail(i);
    EXPECT_EQ(noe.Les_TypeQuelconque(true).size(), 4u) << "node " << i;
    ExpectProche(Normale(noe, N_FRONT_t0), Normale_attendue(noe.Coord0(), Cube::cote), "node " + std::to_string(i));
  }
}

TEST(MaillageNormales, MiseAJourAvantInitArrete)
{
  Cube c;
  KV_EXPECT_STOP(c.m.MiseAjourNormaleAuxNoeuds(),
                 "\n *** erreur, le noeud 1 du maillage 1 n'a pas de normale NN_SURF_t : les normales aux noeuds n'ont pas "
                 "ete initialisees (InitNormaleAuxNoeuds)\n Maillage::MiseAjourNormaleAuxNoeuds() ");
}

// ------------------------------------------------------------------ test elements

// A surface element (triangle) giving the fixed normal `normale` at each of its nodes, or
// the answer `reponse` (2: no normal for the kind, 0: cannot be computed). Its boundary,
// when `surface_frontiere`, is its own surface as one linear triangle; otherwise, for a
// bar, its two end points.
class ElemNormale : public ElementFactice
{
 public:
  ElemNormale(int num, const std::vector<Noeud*>& noeuds, const Coordonnee& n, int rep = 1)
      : ElementFactice(1, num, LINEAIRE, noeuds.size() == 2 ? SEGMENT : TRIANGLE, MECA_SOLIDE_DEFORMABLE, ""),
        normale(n),
        reponse(rep)
  {
    Tableau<Noeud*> t(static_cast<int>(noeuds.size()));
    for (int i = 1; i <= t.Taille(); ++i) t(i) = noeuds[i - 1];
    Tab_noeud() = t;
    static GeomSeg seg(1, 2, PTI_GAUSS);
    static GeomTriangle tri(1, 3);
    geom_ref = noeuds.size() == 2 ? static_cast<ElemGeomC0*>(&seg) : &tri;
  }
  Coordonnee normale;
  int reponse;

  int CalculNormale_noeud(Enum_dure, const Noeud&, Coordonnee& N) override
  {
    if (reponse == 1) N = normale;
    return reponse;
  }
  const Tableau<ElFrontiere*>& Frontiere(bool force) override
  {
    if (force) SupprimeFront();
    if (Ind_front_surf() != 0 || Ind_front_point() != 0) return tabb;
    const Tableau<Noeud*>& tn = Tab_noeud_const();
    if (tn.Taille() == 2)
    {
      tabb.Change_taille(2);
      for (int i = 1; i <= 2; ++i) tabb(i) = new FrontPointF(Tableau<Noeud*>(1, tn(i)), DdlElement(1));
      Etats(0, 0, 1, 0, 0);
      return tabb;
    }
    DdlElement ddl(3, 3);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) ddl.Change_Enum(i, j, static_cast<Enum_ddl>(X1 + j - 1));
    tabb.Change_taille(1);
    tabb(1) = new FrontTriaLine(tn, ddl);
    Etats(1, 0, 0, 1, 1);
    return tabb;
  }
};

// A problem of dimension dim and a mesh of the given nodes (node i at xyz[i-1]) and
// test elements.
struct MorceauxNormales
{
  std::unique_ptr<ParaGlob> para;
  std::map<std::string, int> noms;
  std::vector<Noeud*> nds;
  std::unique_ptr<Maillage> mail;

  MorceauxNormales(int dim, const std::vector<Coordonnee>& xyz) : para(std::make_unique<ParaGlob>(dim))
  {
    for (size_t i = 0; i < xyz.size(); ++i) nds.push_back(new Noeud(static_cast<int>(i + 1), xyz[i], 1));
  }
  std::vector<Noeud*> N(const std::vector<int>& nums) const
  {
    std::vector<Noeud*> v;
    for (int k : nums) v.push_back(nds[k - 1]);
    return v;
  }
  void Construit(const std::list<Element*>& elements)
  {
    std::list<Noeud*> ln(nds.begin(), nds.end());
    mail = std::make_unique<Maillage>(noms, para->Dimension(), ln, elements, 1, "m");
  }
};

const Coordonnee ez(0., 0., 1.);

TEST(MaillageNormales, MembranePlaneOrientationsCoherentesOuNon)
{
  // Two triangles (1 2 3) and (2 4 3) of a plane membrane.
  for (const bool inverse : {false, true})
  {
    MorceauxNormales p(3, {Coordonnee(0., 0., 0.), Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.), Coordonnee(1., 1., 0.)});
    p.Construit({new ElemNormale(1, p.N({1, 2, 3}), ez), new ElemNormale(2, p.N({2, 4, 3}), inverse ? -ez : ez)});
    kvtest::CaptureCout([&] { p.mail->InitNormaleAuxNoeuds(); });
    for (int i = 1; i <= 3; ++i)
      ExpectProche(Normale(p.mail->Noeud_mail(i), NN_SURF_t0), ez, "node " + std::to_string(i));
    // Node 4 has only the second element.
    ExpectProche(Normale(p.mail->Noeud_mail(4), NN_SURF_t0), inverse ? -ez : ez, "node 4");
    // Without boundary, no boundary normal.
    ExpectProche(Normale(p.mail->Noeud_mail(1), N_FRONT_t0), Coordonnee(3), "front");
  }
}

TEST(MaillageNormales, OrientationDuPremierElementQuellesQueSoientLesAdresses)
{
  // Element 1 lies at the higher address of the two: the node-to-elements index still
  // lists it first, and the shared nodes take its orientation.
  MorceauxNormales p(3, {Coordonnee(0., 0., 0.), Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.), Coordonnee(1., 1., 0.)});
  ElemNormale* a = new ElemNormale(1, p.N({1, 2, 3}), ez);
  ElemNormale* b = new ElemNormale(2, p.N({2, 4, 3}), -ez);
  if (std::less<ElemNormale*>()(a, b))
  {
    // the two objects exchange their roles
    std::swap(a, b);
    a->Change_num_elt(1);
    b->Change_num_elt(2);
    std::swap(a->Tab_noeud(), b->Tab_noeud());
    std::swap(a->normale, b->normale);
  }
  p.Construit({a, b});
  const List_io<Element*>& liste = p.mail->Indice()(2);
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste.front(), a);
  EXPECT_EQ(liste.back(), b);
  kvtest::CaptureCout([&] { p.mail->InitNormaleAuxNoeuds(); });
  for (int i = 1; i <= 3; ++i)
    ExpectProche(Normale(p.mail->Noeud_mail(i), NN_SURF_t0), ez, "node " + std::to_string(i));
  ExpectProche(Normale(p.mail->Noeud_mail(4), NN_SURF_t0), -ez, "node 4");
}

TEST(MaillageNormales, NormalesDeSurfaceMoyenneEtReponses)
{
  // Node 1 is shared by a triangle of normal ez, one of normal ey and one that has no
  // normal (answer 2): the mean of the first two.
  MorceauxNormales p(3, {Coordonnee(0., 0., 0.), Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.), Coordonnee(0., 0., 1.)});
  p.Construit({new ElemNormale(1, p.N({1, 2, 3}), ez), new ElemNormale(2, p.N({1, 4, 2}), Coordonnee(0., 1., 0.)),
               new ElemNormale(3, p.N({1, 3, 4}), Coordonnee(), 2)});
  kvtest::CaptureCout([&] { p.mail->InitNormaleAuxNoeuds(); });
  const double k = 1. / std::sqrt(2.);
  ExpectProche(Normale(p.mail->Noeud_mail(1), NN_SURF_t0), Coordonnee(0., k, k), "node 1");
  ExpectProche(Normale(p.mail->Noeud_mail(4), NN_SURF_t0), Coordonnee(0., 1., 0.), "node 4");
  // At t and t+dt the same fixed normals.
  kvtest::CaptureCout([&] { p.mail->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T(); });
  ExpectProche(Normale(p.mail->Noeud_mail(1), NN_SURF_t), Coordonnee(0., k, k), "node 1 at t");
}

TEST(MaillageNormales, ContributionsQuiSAnnulentNormaleNulleEtAvertissement)
{
  // An element whose normal is zero: no direction can be made of it, the node is left
  // without normal and reported, and the run goes on.
  MorceauxNormales p(3, {Coordonnee(0., 0., 0.), Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.)});
  p.Construit({new ElemNormale(1, p.N({1, 2, 3}), Coordonnee(3))});
  const std::string sortie = kvtest::CaptureCout([&] { p.mail->InitNormaleAuxNoeuds(); });
  EXPECT_NE(sortie.find("\n*** attention le noeud 3 du maillage 1 n'a pas de normale moyenne definie a t0"),
            std::string::npos)
      << sortie;
  ExpectProche(Normale(p.mail->Noeud_mail(3), NN_SURF_t0), Coordonnee(3), "node 3");
}

TEST(MaillageNormales, NormaleDeSurfaceImpossibleArrete)
{
  MorceauxNormales q(3, {Coordonnee(0., 0., 0.), Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.)});
  q.Construit({new ElemNormale(1, q.N({1, 2, 3}), Coordonnee(), 0)});
  KV_EXPECT_STOP(q.mail->InitNormaleAuxNoeuds(),
                 "\n*** erreur, le calcul de la normale n'est pas possible \n pour le noeud 1 du maillage 1"
                 "\n par rapport  a l'element 1 du maillage 1\n Maillage::MiseAjourNormaleAuxNoeuds() ");
  KV_EXPECT_STOP(q.mail->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T(),
                 "\n Maillage::MiseAjourNormaleAuxNoeuds_de_tdt_vers_T() ");
}

TEST(MaillageNormales, En2DPasDeNormaleDeSurface)
{
  MorceauxNormales p(2, {Coordonnee(0., 0.), Coordonnee(1., 0.), Coordonnee(0., 1.)});
  p.Construit({new ElemNormale(1, p.N({1, 2, 3}), Coordonnee(0., 1.))});
  kvtest::CaptureCout([&] { p.mail->InitNormaleAuxNoeuds(); });
  for (int i = 1; i <= 3; ++i)
    ExpectProche(Normale(p.mail->Noeud_mail(i), NN_SURF_t0), Coordonnee(2), "node " + std::to_string(i));
}

TEST(MaillageNormales, Dimension1)
{
  MorceauxNormales p(1, {Coordonnee(0.), Coordonnee(1.)});
  p.Construit({new ElemNormale(1, p.N({1, 2}), Coordonnee(1.))});
  kvtest::CaptureCout([&] { p.mail->InitNormaleAuxNoeuds(); });
  for (int i = 1; i <= 2; ++i)
  {
    ExpectProche(Normale(p.mail->Noeud_mail(i), N_FRONT_t0), Coordonnee(1.), "front t0");
    ExpectProche(Normale(p.mail->Noeud_mail(i), NN_SURF_t0), Coordonnee(0.), "surf t0");
  }
  kvtest::CaptureCout([&] { p.mail->MiseAjourNormaleAuxNoeuds(); });
  ExpectProche(Normale(p.mail->Noeud_mail(1), NN_SURF_t), Coordonnee(1.), "surf at t");
  ExpectProche(Normale(p.mail->Noeud_mail(1), N_FRONT_t), Coordonnee(1.), "front at t");
  kvtest::CaptureCout([&] { p.mail->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T(); });
  ExpectProche(Normale(p.mail->Noeud_mail(1), NN_SURF_t), Coordonnee(0.), "surf from t+dt");
}

TEST(MaillageNormales, FrontSansNormaleAvertissement)
{
  // A bar in 3D: its boundary is its two end points, which have no normal.
  MorceauxNormales p(3, {Coordonnee(0., 0., 0.), Coordonnee(1., 0., 0.)});
  p.Construit({new ElemNormale(1, p.N({1, 2}), Coordonnee())});
  p.mail->CreeElemFront();
  ASSERT_EQ(p.mail->ListFront().size(), 2u);
  const std::string sortie = kvtest::CaptureCout([&] { p.mail->InitNormaleAuxNoeuds(); });
  EXPECT_NE(sortie.find("\n*** attention le noeud 1 du maillage 1 n'a pas de normale moyenne definie a t0"),
            std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find("\n*** attention le noeud 2 du maillage 1 n'a pas de normale moyenne definie a t0"),
            std::string::npos);
  ExpectProche(Normale(p.mail->Noeud_mail(1), N_FRONT_t0), Coordonnee(3), "node 1");
  // the updates say it once for the run, with the count, however many increments follow
  const std::string t = kvtest::CaptureCout([&] { p.mail->MiseAjourNormaleAuxNoeuds(); });
  EXPECT_NE(t.find("*** attention 2 noeud(s) du maillage 1 n'ont pas de normale moyenne definie a t  : 1 2 "
                   "(dit une seule fois pour le calcul)"),
            std::string::npos)
      << t;
  for (int incre = 0; incre < 3; ++incre)
  {
    EXPECT_EQ(kvtest::CaptureCout([&] { p.mail->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T(); }), "");
    EXPECT_EQ(kvtest::CaptureCout([&] { p.mail->MiseAjourNormaleAuxNoeuds(); }), "");
  }
  // a new initialisation starts the run's warnings afresh
  kvtest::CaptureCout([&] { p.mail->InitNormaleAuxNoeuds(); });
  const std::string tdt = kvtest::CaptureCout([&] { p.mail->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T(); });
  EXPECT_NE(tdt.find("*** attention 2 noeud(s) du maillage 1 n'ont pas de normale moyenne definie a t : 1 2"),
            std::string::npos)
      << tdt;
}

TEST(MaillageNormales, PliDEpaisseurNulle)
{
  // Two membrane triangles folded flat onto each other along the edge 1-2: their
  // surfaces are exterior boundaries of exactly opposite normals at nodes 1 and 2.
  MorceauxNormales p(3, {Coordonnee(0., 0., 0.), Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.), Coordonnee(0.5, 1., 0.)});
  p.Construit({new ElemNormale(1, p.N({1, 2, 3}), ez), new ElemNormale(2, p.N({2, 1, 4}), -ez)});
  p.mail->CreeElemFront();
  ASSERT_EQ(p.mail->ListFront().size(), 2u);
  const std::string sortie = kvtest::CaptureCout([&] { p.mail->InitNormaleAuxNoeuds(); });
  EXPECT_EQ(sortie.find("attention"), std::string::npos) << sortie;
  // The second contribution is subtracted instead of cancelling the first: a unit normal
  // to the plane, of the orientation of whichever Front came first.
  for (int i = 1; i <= 2; ++i)
  {
    const Coordonnee n = Normale(p.mail->Noeud_mail(i), N_FRONT_t0);
    EXPECT_NEAR(std::fabs(n(3)), 1., 1e-12) << "node " << i;
    EXPECT_NEAR(std::hypot(n(1), n(2)), 0., 1e-12) << "node " << i;
  }
  ExpectProche(Normale(p.mail->Noeud_mail(3), N_FRONT_t0), ez, "node 3");
  ExpectProche(Normale(p.mail->Noeud_mail(4), N_FRONT_t0), -ez, "node 4");
}

}  // namespace
