// The thermal bar in a 3D space: its kind in the factory, its instances (the prototype
// only counts, the record is built once and stays), its layouts, its element data and
// law, its completeness, the reading of its nodes, its frontiers, a mesh line read by the
// mesh reader, and its restart record.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "BielThermiEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "MaillageKor.h"
#include "boundary/FrontPointF.h"
#include "boundary/FrontSegment.h"
#include "frame/ConstMath.h"
#include "laws/elastic/Loi_iso_elas3D.h"

using namespace bielthermitest;

namespace {

Coordonnee Axe()
{
  Coordonnee e(3);
  e(1) = 0.;
  e(2) = 0.6;
  e(3) = 0.8;
  return e;
}

TEST(BielletteThermi, GenreDeLaFabrique)
{
  Espace3 esp;
  int trouves = 0;
  for (const Element::NouvelleTypeElement& t : Element::listTypeElement())
    if (t.id_geom == POUT && t.id_interpol == BIE1 && t.id_problem == THERMIQUE) {
      trouves++;
      EXPECT_EQ(t.infos_annexes, "");
      EXPECT_EQ(t.el, &BielletteThermi::construcElementbiel);
      EXPECT_TRUE(t.el->Element_possible());
    }
  EXPECT_EQ(trouves, 1);
  std::unique_ptr<BielletteThermi> b = Nouvelle(7);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Num_elt_const(), 7);
  EXPECT_EQ(b->Num_maillage(), 1);
  EXPECT_EQ(b->Id_TypeProblem(), THERMIQUE);
  EXPECT_EQ(b->Signature_element(), Element::Signature(BIE1, POUT, THERMIQUE, ""));
  EXPECT_EQ(b->Dim_flux_gradT(), 1);
  EXPECT_EQ(b->Nombre_noeud(), 2);
  EXPECT_EQ(b->Tab_noeud()(1), nullptr);
  // layouts: one TEMP per node; FLUXD1..FLUXD3 and FLUXD1 alone for the fluxes
  const BielletteThermi::DonneeCommune& d = b->doCoBiel();
  ASSERT_EQ(b->TableauDdl().NbDdl(), 2);
  ASSERT_EQ(d.tab_ddlFlux.NbDdl(), 6);
  ASSERT_EQ(b->Tableau_de_Flux1().NbDdl(), 2);
  for (int n = 1; n <= 2; n++) {
    EXPECT_EQ(b->TableauDdl()(n, 1), TEMP);
    for (int i = 1; i <= 3; i++) EXPECT_EQ(d.tab_ddlFlux(n, i), Enum_ddl(FLUXD1 + i - 1));
    EXPECT_EQ(b->Tableau_de_Flux1()(n, 1), FLUXD1);
  }
  EXPECT_TRUE(b->AreteExiste(1));
  EXPECT_FALSE(b->AreteExiste(2));
  EXPECT_FALSE(b->SurfExiste(1));
}

TEST(BielletteThermi, InstancesEtDonneesCommunes)
{
  Espace3 esp;
  BielletteThermi& proto = Prototype();
  // the prototype holds nothing of the kind
  EXPECT_EQ(proto.Nombre_noeud(), 0);
  EXPECT_EQ(proto.Num_elt_const(), -3);
  const int n0 = BielletteThermi::unefois.nbelem_in_Prog;
  ASSERT_GE(n0, 1);
  if (n0 == 1)
    KV_EXPECT_STOP(BielletteThermi copie(proto),
                   "\n **** erreur pour l'element BielletteThermi, le constructeur de copie ne doit pas etre utilise"
                   " pour le premier element !! ");
  EXPECT_EQ(BielletteThermi::unefois.nbelem_in_Prog, n0);
  const BielletteThermi::DonneeCommune* record = nullptr;
  {
    BielletteThermi b1(0.5, 1, 1);
    EXPECT_EQ(BielletteThermi::unefois.nbelem_in_Prog, n0 + 1);
    record = &b1.doCoBiel();
    EXPECT_EQ(record, BielletteThermi::doCo);
    EXPECT_EQ(b1.S(TEMPS_0), 0.5);
    EXPECT_EQ(b1.S(TEMPS_t), 0.5);
    EXPECT_EQ(b1.S(TEMPS_tdt), 0.5);
    BielletteThermi b2(1, 2);
    EXPECT_EQ(&b2.doCoBiel(), record);
    EXPECT_EQ(b2.S(TEMPS_0), Element::section_defaut);
    EXPECT_TRUE(b2.Donnees_specif().variation);
    std::unique_ptr<Element> c(b1.Nevez_copie());
    EXPECT_EQ(BielletteThermi::unefois.nbelem_in_Prog, n0 + 3);
    EXPECT_EQ(static_cast<BielletteThermi&>(*c).S(TEMPS_0), 0.5);
    EXPECT_EQ(&static_cast<BielletteThermi&>(*c).doCoBiel(), record);
    // the four-argument form needs two nodes
    Tableau<Noeud*> trois(3, nullptr);
    KV_EXPECT_STOP(BielletteThermi b3(0.1, 1, 3, trois), "\n erreur de dimensionnement du tableau de noeud \n");
  }
  // every destructor gives its unit back; the record stays for the run
  EXPECT_EQ(BielletteThermi::unefois.nbelem_in_Prog, n0);
  EXPECT_EQ(BielletteThermi::unefois.doCoMemb, record);
  BielletteThermi b4(2, 4);
  EXPECT_EQ(&b4.doCoBiel(), record);
}

TEST(BielletteThermi, DonneesLoiEtCompletude)
{
  Espace3 esp;
  std::unique_ptr<BielletteThermi> b = Nouvelle(1);
  // nothing given: the section, the law, the density and the nodes are reported
  std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(b->TestComplet(), 0); });
  EXPECT_NE(sortie.find("\n la section de la biellette n'est pas defini  \n"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("\n les noeuds de la biellette ne sont pas defini  \n"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("la loi thermo physique n'est pas defini"), std::string::npos) << sortie;

  LoiThermique loi(2.);
  Barreau r(1, 1., Axe(), 0.25, 3., loi.loi);
  BielletteThermi& el = *r.barres[0];
  EXPECT_EQ(el.TestComplet(), 1);
  EXPECT_EQ(el.LoiThermo(), &loi.loi);
  EXPECT_EQ(el.Masse_volumique(), 3.);
  EXPECT_EQ(el.SectionMoyenne(TEMPS_tdt), 0.25);
  EXPECT_EQ(el.Section(TEMPS_t, Coordonnee(0.)), 0.25);
  // a node without its positions
  Noeud nu(9, Coordonnee(0., 0., 0.), 1);
  el.Tab_noeud()(2) = &nu;
  sortie = kvtest::CaptureCout([&] { EXPECT_EQ(el.TestComplet(), 0); });
  EXPECT_NE(sortie.find("\n les ddls X1,X2 etc des noeuds de la biellette ne sont pas defini  \n"
                        " \n utilisez BielletteThermi::ConstTabDdl() pour completer "),
            std::string::npos)
      << sortie;
  // ConstTabDdl gives it X1..X3 out of service and TEMP free
  el.ConstTabDdl();
  for (int i = 1; i <= 3; i++) {
    ASSERT_TRUE(nu.Existe_ici(Enum_ddl(X1 + i - 1)));
    EXPECT_FALSE(nu.En_service(Enum_ddl(X1 + i - 1)));
  }
  ASSERT_TRUE(nu.Existe_ici(TEMP));
  EXPECT_TRUE(nu.En_service(TEMP));
  EXPECT_EQ(el.TestComplet(), 1);
  el.Tab_noeud()(2) = r.noeuds[1].get();

  // a law of dimension 3 is refused
  Loi_iso_elas3D elas(200., 0.3);
  KV_EXPECT_STOP(el.DefLoi(&elas), "\n Erreur, la loi de comportement a utiliser avec des biellettes"
                                   " doit etre de type 1D, \n ici est de type = 3 !!! ");
  // without the variation of the section the integral factor is not available
  BlocGen v = Bloc1("variation_section", 0.);
  EXPECT_EQ(el.Complete(v, nullptr), &el);
  EXPECT_FALSE(el.Donnees_specif().variation);
  KV_EXPECT_STOP(el.Calcul_implicit(r.pa), "\n *** probleme: la section moyenne de la biellette thermique n'est pas dispo "
                                           "\n BielletteThermi::CalSectionMoyenne_et_vol_pti(...");
  BlocGen v1 = Bloc1("variation_section", 1.);
  el.Complete(v1, nullptr);
  EXPECT_TRUE(el.Donnees_specif().variation);
  // the factor is the initial section, even when the current one has changed
  Vecteur T(2);
  T(1) = 0.;
  T(2) = 1.;
  r.Temperatures(T);
  const double r1 = (*el.Calcul_implicit(r.pa).res)(1);
  EXPECT_NEAR(r1, 2. * 0.25, 1e-13);
  EXPECT_EQ(*el.CalSectionMoyenne_et_vol_pti(true), 0.25);
}

TEST(BielletteThermi, LectureDesNoeuds)
{
  Espace3 esp;
  Tableau<Noeud*> tab(4);
  std::vector<std::unique_ptr<Noeud>> n;
  for (int k = 1; k <= 4; k++) {
    n.push_back(std::make_unique<Noeud>(k, Coordonnee(double(k), 0., 0.), 1));
    tab(k) = n.back().get();
  }
  struct Cas
  {
    const char* texte;
    int n1, n2;
  };
  // one record, or the two numbers on two records (a record ending with blanks)
  for (const Cas& c : {Cas{"3 1\nsuite\n", 3, 1}, Cas{"4   \n 2\nsuite\n", 4, 2}}) {
    SCOPED_TRACE(c.texte);
    FichierCourbes f(c.texte);
    std::unique_ptr<BielletteThermi> b = Nouvelle(1);
    b->LectureDonneesParticulieres(f.lecteur.get(), &tab);
    EXPECT_EQ(b->Tab_noeud()(1), tab(c.n1));
    EXPECT_EQ(b->Tab_noeud()(2), tab(c.n2));
    for (int k : {c.n1, c.n2}) {
      EXPECT_TRUE(tab(k)->Existe_ici(TEMP));
      EXPECT_TRUE(tab(k)->Existe_ici(X3));
    }
  }
  FichierCourbes f("1 deux\n");
  std::unique_ptr<BielletteThermi> b = Nouvelle(1);
  KV_EXPECT_EXCEPTION(b->LectureDonneesParticulieres(f.lecteur.get(), &tab), UtilLecture::ErrNouvelleDonnee,
                      "le mot \"deux\" lu a la place du numero de noeud 2 n'est pas un numero de noeud");
  // a number left over, a node beyond the mesh, a list cut short by the next record
  const std::pair<const char*, const char*> refus[] = {
      {"1 2 3\n", "il lui faut 2 numeros de noeud et son enregistrement en donne davantage (\"3\" est de trop)"},
      {"1 5\n", "le noeud 5 n'existe pas dans le maillage (ses noeuds vont de 1 a 4)"},
      {"1\n2 POUT BIE1 THERMIQUE 3 4\n", "il lui faut 2 numeros de noeud et son enregistrement n'en donne que 1"},
  };
  for (const auto& r : refus) {
    SCOPED_TRACE(r.first);
    FichierCourbes g(r.first);
    std::unique_ptr<BielletteThermi> c = Nouvelle(1);
    KV_EXPECT_EXCEPTION(c->LectureDonneesParticulieres(g.lecteur.get(), &tab), UtilLecture::ErrNouvelleDonnee, r.second);
  }
}

TEST(BielletteThermi, Frontieres)
{
  Espace3 esp;
  LoiThermique loi(1.);
  Barreau r(1, 2., Axe(), 0.1, 1., loi.loi);
  BielletteThermi& el = *r.barres[0];
  const Tableau<ElFrontiere*>& f = el.Frontiere(false);
  // the line, then the two end points
  ASSERT_EQ(f.Taille(), 3);
  EXPECT_NE(dynamic_cast<FrontSegLine*>(f(1)), nullptr);
  for (int i = 2; i <= 3; i++) {
    ASSERT_NE(dynamic_cast<FrontPointF*>(f(i)), nullptr) << i;
    EXPECT_EQ(f(i)->TabNoeud()(1), el.Tab_noeud()(i - 1)) << i;
  }
  EXPECT_EQ(f(1)->TabNoeud()(1), el.Tab_noeud()(1));
  EXPECT_EQ(f(1)->TabNoeud()(2), el.Tab_noeud()(2));
  // a forced rebuild keeps the bar's own strain computer
  el.Frontiere(true);
  Vecteur T(2, 5.);
  r.Temperatures(T);
  EXPECT_NEAR((*el.Calcul_implicit(r.pa).res)(1), 0., 1e-14);
}

// A .kor line with the problem type after the interpolation gives a thermal bar on its
// nodes, which then carry TEMP.
TEST(BielletteThermi, LigneDeMaillage)
{
  Prototype();
  kvtest::MaillagesLus m(std::vector<std::pair<std::string, std::string>>{{"nom_maillage barreau\nnoeuds\n3 NOEUDS\n1 0 0 0\n2 1 0 0\n3 2 0 0\nelements\n"
                           "2 ELEMENTS\n1 POUT BIE1 THERMIQUE 1 2\n2 POUT BIE1 THERMIQUE 2 3\n",
                           "E_barre 1 2\n"}});
  Maillage& mail = m.M();
  ASSERT_EQ(mail.Nombre_element(), 2);
  for (int e = 1; e <= 2; e++) {
    auto* b = dynamic_cast<BielletteThermi*>(&mail.Element_mail(e));
    ASSERT_NE(b, nullptr) << e;
    EXPECT_EQ(b->Id_TypeProblem(), THERMIQUE);
    EXPECT_EQ(m.Noeuds(e), (std::vector<int>{e, e + 1}));
  }
  for (int k = 1; k <= 3; k++) EXPECT_TRUE(mail.Noeud_mail(k).Existe_ici(TEMP)) << k;
}

// A record written, read into a fresh bar and written again is the same; a damaged
// section label or point count stops the reading with its message.
TEST(BielletteThermi, Reprise)
{
  Espace3 esp;
  LoiThermique loi(3.);
  Barreau r(1, 2., Axe(), 0.4, 2., loi.loi);
  BielletteThermi& el = *r.barres[0];
  Vecteur T(2);
  T(1) = 3.;
  T(2) = 11.;
  r.Temperatures(T);
  el.Calcul_implicit(r.pa);
  el.TdtversT();
  // the flag read back is the one written
  BlocGen v0 = Bloc1("variation_section", 0.);
  el.Complete(v0, nullptr);
  Tableau<Noeud*> noeuds(2);
  noeuds(1) = r.noeuds[0].get();
  noeuds(2) = r.noeuds[1].get();
  for (int cas : {1, 2}) {
    SCOPED_TRACE(cas);
    std::ostringstream s1;
    el.Ecriture_base_info(s1, cas);
    std::unique_ptr<BielletteThermi> f = Nouvelle(1);
    f->Tab_noeud()(1) = noeuds(1);
    f->Tab_noeud()(2) = noeuds(2);
    f->DefLoi(&loi.loi);
    std::istringstream e(s1.str());
    f->Lecture_base_info(e, &noeuds, cas);
    std::ostringstream s2;
    f->Ecriture_base_info(s2, cas);
    EXPECT_EQ(s2.str(), s1.str());
    if (cas == 1) {
      EXPECT_EQ(f->S(TEMPS_0), 0.4);
      EXPECT_EQ(f->S(TEMPS_t), 0.4);
      EXPECT_EQ(f->S(TEMPS_tdt), 0.4);
      EXPECT_FALSE(f->Donnees_specif().variation);
    }
  }
  std::ostringstream s;
  el.Ecriture_base_info(s, 1);
  const std::string texte = s.str();
  struct Degat
  {
    const char* avant;
    const char* apres;
    const char* message;
  };
  for (const Degat& d : {Degat{"epaisStockeDansElement", "epaisseurs", "on attendait le mot cle epaisStockeDansElement"},
                         Degat{"grandeurs_aux_points_d_integration: taille= 1", "grandeurs_aux_points_d_integration: taille= 40",
                               "nombre de points lu 40 alors que l'element en a 1"}}) {
    SCOPED_TRACE(d.avant);
    std::string abime = texte;
    const std::size_t p = abime.find(d.avant);
    ASSERT_NE(p, std::string::npos);
    abime.replace(p, std::string(d.avant).size(), d.apres);
    std::unique_ptr<BielletteThermi> f = Nouvelle(1);
    f->Tab_noeud()(1) = noeuds(1);
    f->Tab_noeud()(2) = noeuds(2);
    f->DefLoi(&loi.loi);
    std::istringstream e(abime);
    KV_EXPECT_STOP(f->Lecture_base_info(e, &noeuds, 1), d.message);
  }
  KV_EXPECT_STOP(el.Ecriture_base_info(s, 3), "\nErreur : valeur incorrecte du type d'écriture !\n"
                                              "BielletteThermi::Ecriture_base_info(ostream& sort,int cas) cas= 3");
}

// Positions, the nearest point, the box widened by the section, the stable-step bound
// (none without a mechanical law), the geometric matrices (none), commit and roll back of
// the point and the section.
TEST(BielletteThermi, RequetesEtEtats)
{
  Espace3 esp;
  LoiThermique loi(2.);
  const double L = 2., S = 0.16;
  Barreau r(1, L, Axe(), S, 1., loi.loi);
  BielletteThermi& el = *r.barres[0];
  const Coordonnee milieu = Axe() * (L / 2.);
  Coordonnee M;
  el.Point_physique(Coordonnee(0.), M, TEMPS_0);
  for (int i = 1; i <= 3; i++) EXPECT_NEAR(M(i), milieu(i), 1e-14) << i;
  Tableau<Coordonnee> tabM(3);
  el.Point_physique(Coordonnee(1.), tabM);
  for (int t = 1; t <= 3; t++)
    for (int i = 1; i <= 3; i++) EXPECT_NEAR(tabM(t)(i), Axe()(i) * L, 1e-14) << t << " " << i;
  bool erreur = true;
  const Coordonnee P = el.CoordPtInteg(TEMPS_0, TEMP, 1, erreur);
  EXPECT_FALSE(erreur);
  for (int i = 1; i <= 3; i++) EXPECT_NEAR(P(i), milieu(i), 1e-14) << i;
  el.CoordPtInteg(TEMPS_0, TEMP, 2, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(el.PointLePlusPres(TEMPS_tdt, TEMP, Coordonnee(5., 5., 5.)), 1);
  // TEMP out of service and back at both nodes; the nodal smoothing storage: d right-hand
  // sides and a 2 x 2 matrix
  el.Inactive_ddl_primaire();
  for (int n = 1; n <= 2; n++) EXPECT_FALSE(el.Tab_noeud()(n)->En_service(TEMP)) << n;
  el.Active_ddl_primaire();
  for (int n = 1; n <= 2; n++) EXPECT_TRUE(el.Tab_noeud()(n)->En_service(TEMP)) << n;
  const Element::Er_ResRaid er = el.ContrainteAuNoeud_ResRaid();
  ASSERT_EQ(er.resErr->Taille(), 3);
  EXPECT_EQ(er.raidErr->Nb_ligne(), 2);

  // the element's box of its nodes widened by 0.5 sqrt(S) extra + added of the control
  // parameters
  const ParaAlgoControle defaut;
  const double marge = 0.5 * std::sqrt(S) * defaut.Extra_boite_prelocalisation() +
                       defaut.Ajout_extra_boite_prelocalisation();
  const DeuxCoordonnees noeuds = el.Element::Boite_encombre_element(TEMPS_tdt);
  const DeuxCoordonnees& boite = el.Boite_encombre_element(TEMPS_tdt);
  for (int i = 1; i <= 3; i++) {
    EXPECT_NEAR(boite.Premier()(i), noeuds.Premier()(i) - marge, 1e-14) << i;
    EXPECT_NEAR(boite.Second()(i), noeuds.Second()(i) + marge, 1e-14) << i;
  }

  double c = 0.;
  kvtest::CaptureCout([&] { c = el.Long_arrete_mini_sur_c(TEMPS_0); });
  EXPECT_EQ(c, ConstMath::tresgrand);
  const ElemThermi::MatGeomInit mg = el.MatricesGeometrique_Et_Initiale(r.pa);
  ASSERT_EQ(mg.matGeom->Nb_ligne(), 2);
  ASSERT_EQ(mg.matInit->Nb_colonne(), 2);
  for (int i = 1; i <= 2; i++)
    for (int j = 1; j <= 2; j++) EXPECT_EQ((*mg.matGeom)(i, j), 0.);

  // the point's flux at t comes back on a roll back, the section with it
  Vecteur T(2);
  T(1) = 0.;
  T(2) = 4.;
  r.Temperatures(T);
  el.Calcul_implicit(r.pa);
  el.TdtversT();
  const double flux_t = el.Pt_integ_thermi()(1).FluxH_t_const()(1);
  EXPECT_NE(flux_t, 0.);
  T(2) = 10.;
  r.Temperatures(T);
  el.Calcul_implicit(r.pa);
  EXPECT_NE(el.Pt_integ_thermi()(1).FluxH_t_const()(1), el.Pt_integ_thermi()(1).FluxH_const()(1));
  el.TversTdt();
  EXPECT_EQ(el.Pt_integ_thermi()(1).FluxH_const()(1), flux_t);
  EXPECT_EQ(el.S(TEMPS_tdt), S);
  EXPECT_EQ(el.S(TEMPS_t), S);
}

// Prescribed fluxes read in global axes keep their part along the bar, and come back in
// global axes; after a computation and its commit the flux at t is lambda grad T.
TEST(BielletteThermi, FluxLusEtEnAxesGlobaux)
{
  Espace3 esp;
  const double lambda = 2.5, L = 2.;
  LoiThermique loi(lambda);
  Barreau r(1, L, Axe(), 0.1, 1., loi.loi);
  BielletteThermi& el = *r.barres[0];
  Vecteur T(2);
  T(1) = 1.;
  T(2) = 9.;
  r.Temperatures(T);
  el.Calcul_implicit(r.pa);
  el.TdtversT();
  Tableau<Vecteur> tab;
  el.FluxAbsolues(tab);
  ASSERT_EQ(tab.Taille(), 1);
  ASSERT_EQ(tab(1).Taille(), 3);
  for (int i = 1; i <= 3; i++) EXPECT_NEAR(tab(1)(i), lambda * (T(2) - T(1)) / L * Axe()(i), 1e-12) << i;
  // 5 along the bar and 7 across it: the part across is not kept
  Coordonnee q = Axe() * 5.;
  q(1) += 7.;
  std::ostringstream texte;
  texte.precision(17);
  texte << q(1) << " " << q(2) << " " << q(3) << "\n";
  FichierCourbes f(texte.str());
  el.LectureFlux(f.lecteur.get());
  el.FluxAbsolues(tab);
  for (int i = 1; i <= 3; i++) EXPECT_NEAR(tab(1)(i), 5. * Axe()(i), 1e-12) << i;
}

}  // namespace
