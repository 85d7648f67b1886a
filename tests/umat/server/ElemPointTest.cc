// Point elements of the UMAT service: the prototype and the kind's shared data, an
// evaluation of a Hooke law from the record against its closed form, the growth of the
// integration points and the iteration count, a request that is not finite, the restart
// record of an element whose points grew, and the copy refused while only the prototype
// exists.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "nodes/Noeud.h"
#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/TenseurQ.h"
#include "umat/ElemPoint.h"
#include "umat/ElemPoint_CP.h"

namespace {

constexpr double kE = 200000., kNu = 0.3;

// ISOELAS of E = kE, nu = kNu, read from a command file.
std::unique_ptr<Loi_iso_elas3D> Hooke()
{
  FichierCourbes f("materiaux\nacier ISOELAS\n 200000. 0.3\nsuite\n");
  while (f.lecteur->ligne_filtree.find("ISOELAS") == std::string::npos) f.lecteur->NouvelleDonnee();
  f.lecteur->NouvelleDonnee();
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  auto loi = std::make_unique<Loi_iso_elas3D>();
  kvtest::CaptureCout([&] { loi->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  return loi;
}

// A prototype and numbered elements of one kind, each on its own node at the origin; the
// kind is left empty (and rebuilt by the next test) when the object goes.
template <class E>
struct Genre
{
  std::unique_ptr<ParaGlob> para{ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr};
  std::unique_ptr<E> prototype;
  std::vector<std::unique_ptr<Noeud> > noeuds;
  std::vector<std::unique_ptr<E> > elements;
  ParaAlgoControle pa;

  Genre() { prototype = std::make_unique<E>(); }
  ~Genre()
  {
    elements.clear();
    prototype.reset();
    pa.Modif_temps(0., 0.);
  }
  E& Nouveau(int num, Loi_comp_abstraite* loi)
  {
    elements.push_back(std::make_unique<E>(1, num));
    noeuds.push_back(std::make_unique<Noeud>(num, Coordonnee(3), 1));
    E& el = *elements.back();
    el.Associer_noeud(noeuds.back().get());
    noeuds.back()->Travail_tdt();
    if (loi != nullptr) el.DefLoi(loi);
    return el;
  }
};

// Default constructor of each kind for the fixture (the prototype of POINT takes -1).
struct Point : ElemPoint
{
  Point() : ElemPoint(-1) {}
  Point(int m, int n) : ElemPoint(m, n, -1) {}
};

// A request of increment incre for point npt: orthonormal bases, strain eps (tensor
// components, symmetric), increment equal to the strain, stress at t zero.
void Requete(UmatAbaqus& u, int incre, int npt, const double eps[3][3])
{
  const int d = u.Dim_tenseurs();
  u.nb_increment = incre;
  u.nb_pt_integ = npt;
  u.dim_tens = d == 3 ? 3 : 2;
  u.nb_tau_ij = d == 3 ? 3 : 1;
  u.nb_ij_tenseur = u.dim_tens + u.nb_tau_ij;
  u.temps_t = 0.;
  u.temps_tdt = 1.;
  u.delta_t = 1.;
  u.pnewdt = 1.;
  for (int i = 1; i <= d; i++)
    for (int j = 1; j <= 3; j++)
    {
      u.giB_t.CoordoB(i)(j) = i == j ? 1. : 0.;
      u.giB_tdt.CoordoB(i)(j) = i == j ? 1. : 0.;
    }
  for (int i = 1; i <= d; i++)
    for (int j = 1; j <= d; j++)
    {
      u.eps_tdt->Coor(i, j) = eps[i - 1][j - 1];
      u.delta_eps->Coor(i, j) = eps[i - 1][j - 1];
      u.sigma->Coor(i, j) = 0.;
    }
}

const double kEps[3][3] = {{1e-3, 2e-4, -1e-4}, {2e-4, -3e-4, 5e-5}, {-1e-4, 5e-5, 4e-4}};

TEST(ElemPointGenre, PrototypeThenSharedDataOfTheKind)
{
  struct Cas
  {
    const char* nom;
    int dim_tenseur, dim_sig_eps;
  };
  for (const Cas& c : {Cas{"POINT", 3, 1}, Cas{"POINT_CP", 2, 2}})
  {
    SCOPED_TRACE(c.nom);
    auto verifie = [&](auto& g, ElemPoint::UneFois& u) {
      // the prototype holds nothing
      EXPECT_EQ(u.nbInstances, 1);
      EXPECT_EQ(u.doCo, nullptr);
      EXPECT_EQ(g.prototype->Tab_noeud().Taille(), 0);
      auto& el = g.Nouveau(1, nullptr);
      ASSERT_NE(u.doCo, nullptr);
      EXPECT_EQ(u.nbInstances, 2);
      EXPECT_EQ(el.Umat().Dim_tenseurs(), c.dim_tenseur);
      EXPECT_EQ(el.Dim_sig_eps(), c.dim_sig_eps);
      EXPECT_EQ(el.NbPtInteg_umat(), 1);
      EXPECT_EQ(el.NbIteration(), 0);
      // one node carrying X1, X2, X3
      EXPECT_EQ(el.TableauDdl().NbDdl(), 3);
      for (int i = 1; i <= 3; i++) EXPECT_TRUE(el.Tab_noeud()(1)->Existe_ici(Enum_ddl(X1 + i - 1)));
      // the kind's request pointers designate its record
      ElemPoint::IncreElemPtint& r = std::string(c.nom) == "POINT" ? ElemPoint::IncreElemPtint_encours()
                                                                   : ElemPoint_CP::IncreElemPtint_encours_CP();
      EXPECT_EQ(r.element, &el.Umat().nb_elem);
      EXPECT_EQ(r.materiau, &el.Umat().nom_materiau);
      // a second element shares the data
      auto& el2 = g.Nouveau(2, nullptr);
      EXPECT_EQ(&el2.Umat(), &el.Umat());
    };
    if (c.dim_tenseur == 3)
    {
      Genre<Point> g;
      verifie(g, ElemPoint::unefois_Point);
    }
    else
    {
      Genre<ElemPoint_CP> g;
      verifie(g, ElemPoint_CP::unefois_CP);
    }
    // the kind is empty again
    EXPECT_EQ(ElemPoint::unefois_Point.doCo, nullptr);
    EXPECT_EQ(ElemPoint_CP::unefois_CP.doCo, nullptr);
  }
}

TEST(ElemPointGenre, TheFactoryBuildsBothKinds)
{
  Genre<Point> g;
  Genre<ElemPoint_CP> gcp;
  for (Enum_geom geom : {POINT, POINT_CP})
  {
    std::unique_ptr<Element> el(
        Element::Choix_element(1, 7, Element::Signature(CONSTANT, geom, MECA_SOLIDE_DEFORMABLE, "")));
    ASSERT_NE(el, nullptr);
    EXPECT_EQ(el->Id_geometrie(), geom);
    EXPECT_EQ(el->Num_elt(), 7);
    EXPECT_EQ(static_cast<ElemMeca&>(*el).Dim_sig_eps(), geom == POINT ? 1 : 2);
  }
}

TEST(ElemPointCalcul, HookeFromTheRecordAgainstItsClosedForm)
{
  auto loi = Hooke();
  Genre<Point> g;
  auto& el = g.Nouveau(1, loi.get());
  UmatAbaqus& u = el.Umat();
  Requete(u, 1, 1, kEps);
  kvtest::CaptureCout([&] { el.CalculUmatAbaqus(g.pa); });
  const double lambda = kE * kNu / ((1. + kNu) * (1. - 2. * kNu));
  const double mu = kE / (2. * (1. + kNu));
  const double tr = kEps[0][0] + kEps[1][1] + kEps[2][2];
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++)
    {
      const double attendu = (i == j ? lambda * tr : 0.) + 2. * mu * kEps[i - 1][j - 1];
      EXPECT_NEAR((*u.sigma)(i, j), attendu, 1e-9 * kE) << i << j;
      // the tangent applied to the strain gives the stress back (linear law)
      double produit = 0.;
      for (int k = 1; k <= 3; k++)
        for (int l = 1; l <= 3; l++) produit += (*u.d_sigma_deps)(i, j, k, l) * kEps[k - 1][l - 1];
      EXPECT_NEAR(produit, attendu, 1e-9 * kE) << i << j;
    }
  // the point's stress at t+dt is the record's
  EXPECT_NEAR(el.Umat().sigma->operator()(1, 2), 2. * mu * kEps[0][1], 1e-9 * kE);
  // elastic energy density 1/2 sigma : eps
  double w = 0.;
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++) w += 0.5 * (*u.sigma)(i, j) * kEps[i - 1][j - 1];
  EXPECT_NEAR(u.energie_elastique, w, 1e-9 * w);
  EXPECT_EQ(u.pnewdt, 1.);
}

TEST(ElemPointCalcul, PointsGrowOnDemandAndIterationsAreCounted)
{
  auto loi = Hooke();
  Genre<Point> g;
  auto& el = g.Nouveau(1, loi.get());
  UmatAbaqus& u = el.Umat();
  // (point of the request, count of points after, iteration count after)
  struct Pas
  {
    int npt, nbpti, iteration;
    bool commit_avant;
  };
  const Pas suite[] = {{1, 1, 1, false}, {3, 3, 1, false}, {1, 3, 2, false}, {3, 3, 2, false},
                       {1, 3, 0, true},  {2, 3, 0, false}, {1, 3, 1, false}};
  for (const Pas& p : suite)
  {
    if (p.commit_avant)
    {
      el.TdtversT();
      EXPECT_EQ(el.NbIteration(), -1);
    }
    Requete(u, 1, p.npt, kEps);
    el.InitialisationUmatAbaqus();
    kvtest::CaptureCout([&] { el.CalculUmatAbaqus(g.pa); });
    EXPECT_EQ(el.NbPtInteg_umat(), p.nbpti);
    EXPECT_EQ(el.NbIteration(), p.iteration);
  }
  // points are never taken away
  Requete(u, 1, 1, kEps);
  el.InitialisationUmatAbaqus();
  EXPECT_EQ(el.NbPtInteg_umat(), 3);
  // a point the element never acquired is refused
  Requete(u, 2, 4, kEps);
  KV_EXPECT_STOP(el.CalculUmatAbaqus(g.pa), "le point d'integration 4 de l'element 1 n'existe pas");
}

TEST(ElemPointCalcul, AWarmEvaluationAllocatesNothing)
{
  auto loi = Hooke();
  Genre<Point> g;
  auto& el = g.Nouveau(1, loi.get());
  UmatAbaqus& u = el.Umat();
  Requete(u, 2, 1, kEps);
  long n = -1;
  kvtest::CaptureCout([&] { n = kvtest::AllocationsAChaud([&] { el.CalculUmatAbaqus(g.pa); }); });
  EXPECT_EQ(n, 0);
}

TEST(ElemPointCalcul, ARequestThatIsNotFiniteAsksForASmallerStep)
{
  auto loi = Hooke();
  Genre<Point> g;
  auto& el = g.Nouveau(1, loi.get());
  UmatAbaqus& u = el.Umat();
  const double nan = std::nan("");
  // the field of the request (as read from the pipe) that is spoiled, and its slot
  struct Cas
  {
    const char* nom;
    std::size_t decalage;
    int k;
  };
  using C = UmatAbaqus::Cable;
  for (const Cas& c : {Cas{"strain increment", C::DSTRAN, 5}, Cas{"stress at t", C::STRESS, 0},
                       Cas{"time increment", C::DTIME, 0}, Cas{"temperature", C::TEMP, 0},
                       Cas{"deformation gradient", C::DFGRD1, 4}})
  {
    SCOPED_TRACE(c.nom);
    Requete(u, 1, 1, kEps);
    for (std::size_t d = C::DEBUT_REQUETE; d + 8 <= C::TAILLE_BLOC - 64; d += 8) u.Change_double_bloc(d, 0, 0.);
    u.Change_double_bloc(c.decalage, c.k, nan);
    u.sigma->Coor(1, 1) = 7.;
    const std::string sortie = kvtest::CaptureCout([&] { el.CalculUmatAbaqus(g.pa); });
    EXPECT_EQ(u.pnewdt, 0.5);
    EXPECT_NE(sortie.find("warning"), std::string::npos) << sortie;
    // the law was not called
    EXPECT_EQ((*u.sigma)(1, 1), 7.);
  }
}

TEST(ElemPointReprise, PointsReadBackWithTheirCount)
{
  auto loi = Hooke();
  Genre<Point> g;
  auto& source = g.Nouveau(1, loi.get());
  UmatAbaqus& u = source.Umat();
  for (int npt : {1, 4, 3})
  {
    Requete(u, 1, npt, kEps);
    u.eps_tdt->Coor(1, 1) = 1e-3 * npt;
    u.delta_eps->Coor(1, 1) = 1e-3 * npt;
    source.InitialisationUmatAbaqus();
    kvtest::CaptureCout([&] { source.CalculUmatAbaqus(g.pa); });
  }
  source.TdtversT();
  for (int cas : {1, 2})
  {
    SCOPED_TRACE(cas);
    std::ostringstream sort;
    sort.precision(17);
    kvtest::CaptureCout([&] { source.Ecriture_base_info(sort, cas); });
    auto& lu = g.Nouveau(2, loi.get());
    lu.Tab_noeud()(1)->Change_num_noeud(1);  // the node of the record
    std::istringstream ent(sort.str());
    Tableau<Noeud*> tab(1, lu.Tab_noeud()(1));
    kvtest::CaptureCout([&] { lu.Lecture_base_info(ent, &tab, cas); });
    EXPECT_EQ(lu.NbPtInteg_umat(), 4);
    for (int npt : {1, 3, 4})
      EXPECT_EQ(lu.Points()(npt).SigHH_t_const()(1, 1), source.Points()(npt).SigHH_t_const()(1, 1)) << npt;
    EXPECT_NE(source.Points()(4).SigHH_t_const()(1, 1), source.Points()(1).SigHH_t_const()(1, 1));
    // written again, the element's own part is the same
    std::ostringstream encore;
    encore.precision(17);
    kvtest::CaptureCout([&] { lu.Ecriture_base_info(encore, cas); });
    const char* marque = "grandeurs_aux_points_d_integration:";
    ASSERT_NE(sort.str().find(marque), std::string::npos);
    EXPECT_EQ(encore.str().substr(encore.str().find(marque)), sort.str().substr(sort.str().find(marque)));
  }
  // an unknown case is refused both ways
  std::ostringstream sort;
  KV_EXPECT_STOP(source.Ecriture_base_info(sort, 3), "valeur incorrecte du type d'écriture");
  std::istringstream ent;
  KV_EXPECT_STOP(source.Lecture_base_info(ent, nullptr, 0), "valeur incorrecte du type de lecture");
}

TEST(ElemPointGenre, CopyOfTheLonePrototypeIsRefused)
{
  Genre<Point> g;
  KV_EXPECT_STOP(Point copie(*g.prototype), "le constructeur de copie ne doit pas etre utilise pour le premier element");
  EXPECT_EQ(ElemPoint::unefois_Point.nbInstances, 1);
}

}  // namespace
