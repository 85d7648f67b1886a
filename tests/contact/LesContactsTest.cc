// The contact manager in a static calculation: a unit cube pressed on another one through
// penalty contact elements found by the search, followed over the increments.

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "CollectionLue.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "algorithms/static/AlgoriNonDyna.h"
#include "blocks/DiversStockage.h"
#include "conditions/Charge.h"
#include "conditions/DdlLim.h"
#include "conditions/LesCondLim.h"
#include "FichierCourbes.h"
#include "boundary/Front.h"
#include "contact/LesContacts.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "mesh/LesMaillages.h"
#include "Resolin/Nb_assemb.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/Noeud.h"
#include "nodes/Condilineaire.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "geometry/Vecteur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace
{
const std::list<EnumSousTypeCalcul> kSansSousTypeContact;
const std::list<bool> kSansFlagContact;

class NonDynaContact : public AlgoriNonDyna
{
 public:
  using AlgoriNonDyna::AlgoriNonDyna;
  using AlgoriNonDyna::pa;
};

// A block of n x n x 1 cubes of side a, corner (x0, x0, z0); node (i, j, k) is
// 1 + i + (n+1) j + (n+1)^2 k.
std::string Bloc(const std::string& nom, double x0, double a, double z0, int n = 1)
{
  std::ostringstream s;
  s.precision(17);
  const int m = n + 1;
  s << "nom_maillage " << nom << "\nnoeuds\n" << 2 * m * m << " NOEUDS\n";
  int num = 0;
  for (int k = 0; k <= 1; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) s << ++num << " " << x0 + a * i << " " << x0 + a * j << " " << z0 + a * k << "\n";
  s << "elements\n" << n * n << " ELEMENTS\n";
  auto no = [m](int i, int j, int k) { return 1 + i + m * j + m * m * k; };
  int e = 0;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      s << ++e << " HEXAEDRE LINEAIRE " << no(i, j, 0) << " " << no(i + 1, j, 0) << " " << no(i + 1, j + 1, 0) << " "
        << no(i, j + 1, 0) << " " << no(i, j, 1) << " " << no(i + 1, j, 1) << " " << no(i + 1, j + 1, 1) << " "
        << no(i, j + 1, 1) << "\n";
  return s.str();
}

// The slave cube "haut" (mesh 1, side 0.5) above the middle of the master unit cube "bas"
// (mesh 2) clamped at its base;
// the top of haut is held laterally and pushed down with the force f per node.
struct DeuxCubes
{
  kvtest::CollectionLue c;
  Loi_iso_elas3D loi{1000., 0.3};
  Charge charge;
  LesCondLim cl;
  LesLoisDeComp lois;
  DiversStockage divers;
  LesContacts contacts;
  std::unique_ptr<NonDynaContact> algo;
  std::string sortie;

  void Prepare(double z_haut, double f, const std::string& controle)
  {
    RepertoireTemporaire::Ecrire("haut.kor", Bloc("haut", 0.25, 0.5, z_haut));
    RepertoireTemporaire::Ecrire("haut.lis", "N_dessus 5 6 7 8\n");
    RepertoireTemporaire::Ecrire("bas.kor", Bloc("bas", 0., 1., 0.));
    RepertoireTemporaire::Ecrire("bas.lis", "N_base 1 2 3 4\n");
    c.Lit("< haut.kor\n< haut.lis\n< bas.kor\n< bas.lis\ndomaine_esclave\n1\nblocages\n"
          "nom_mail= bas N_base UX UY UZ\nnom_mail= haut N_dessus UX UY\n"
          "charges\nnom_mail= haut N_dessus PONCTUELLE 0. 0. " +
          std::to_string(f) + "\ntypecharge\nTYPE1 1.\nnon_dynamique\ncontrole\n" + controle +
          "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] {
      c.lec->NouvelleDonnee();
      for (int b = 0; b < 2; ++b)
      {
        DdlLim d;
        d.Lecture(*c.lec);
        cl.Ajout_blocage(d);
        c.lec->NouvelleDonnee();
      }
      c.lec->NouvelleDonnee();  // charges
      {
        BlocCharge<BlocDdlLim<BlocForces> > b;
        b.Lecture(*c.lec);
        Tableau<BlocCharge<BlocDdlLim<BlocForces> > >& t = charge.TabPonctuel();
        t.Change_taille(1);
        t(1) = b;
      }
      c.lec->NouvelleDonnee();  // typecharge
      charge.Lecture2(*c.lec, c.courbes, c.fonctions);
      algo = std::make_unique<NonDynaContact>(true, kSansSousTypeContact, kSansFlagContact, *c.lec);
      algo->pa.Lecture_paraAlgoControle(*c.lec);
    });
    c.M().Element_LesMaille(1, 1).DefLoi(&loi);
    c.M().Element_LesMaille(2, 1).DefLoi(&loi);
    cl.IntroductionDonnees(c.mails.get(), &c.refs, &c.courbes, &c.fonctions);
  }
  void Execute()
  {
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
      algo->Execution(&c.para, c.mails.get(), &c.refs, &c.courbes, &c.fonctions, nullptr, &lois, &divers, &charge,
                      &cl, &contacts, nullptr);
    });
    sortie = r.sortie;
    ASSERT_FALSE(r.arrete) << r.sortie;
  }
  Noeud& N(int m, int n) { return c.M().Noeud_LesMaille(m, n); }
  // A residual long enough for the positions of both cubes in case cas.
  Vecteur Residu(const Nb_assemb& cas)
  {
    int nmax = 0;
    for (int m = 1; m <= 2; ++m)
      for (int n = 1; n <= 8; ++n) nmax = std::max(nmax, N(m, n).Pointeur_assemblage(X1, cas.n) + 2);
    return Vecteur(nmax);
  }
  // Lifts the slave node of e by dz along z and computes every element's contact forces again.
  void Leve(ElContact* e, double dz)
  {
    Noeud* S = e->Esclave();
    Coordonnee X = *S->Coord2();
    X(3) += dz;
    S->Change_coord2(X);
    for (ElContact* el : contacts.LesElementsDeContact()) el->SM_charge_contact();
  }
};

// Contact control parameters of a command-file text, active for the object's life.
class ControleManager
{
 public:
  explicit ControleManager(const std::string& lignes)
  {
    FichierCourbes f("controle\npara_contact\n" + lignes + "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] { pa.Lecture_paraAlgoControle(*f.lecteur); });
    ancien = ParaGlob::param->ParaAlgoControleActifs();
    ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
  }
  ~ControleManager() { ParaGlob::param->ChangeParaAlgoControleActifs(ancien); }
  ParaAlgoControle pa;

 private:
  ParaAlgoControle* ancien = nullptr;
};

// The manager with its lists open.
class ContactsOuverts : public LesContacts
{
 public:
  using LesContacts::contacts_effaces;
  using LesContacts::contacts_nouveaux;
  using LesContacts::grilles;
  using LesContacts::nb_maillages_auto_contact;
  using LesContacts::tesN_encontact;
  // Number of iterators listed for the slave nodes.
  std::size_t Nb_listes() const
  {
    std::size_t n = 0;
    for (int m = 1; m <= tesN_encontact.Taille(); ++m)
      for (const auto& p : tesN_encontact(m)) n += p.second.size();
    return n;
  }
};

// Meshes read from a command text, with their boundaries and their coordinates at t and
// t+dt, for the manager alone.
struct Modele
{
  kvtest::CollectionLue c;
  // mailles: (name, mesh text); references: (name, text of its .lis) for the meshes that
  // have some.
  void Lit(const std::vector<std::pair<std::string, std::string> >& mailles, const std::string& apres,
           const std::map<std::string, std::string>& references = {})
  {
    std::string info;
    for (const auto& m : mailles)
    {
      RepertoireTemporaire::Ecrire(m.first + ".kor", m.second);
      info += "< " + m.first + ".kor\n";
      const auto r = references.find(m.first);
      if (r != references.end())
      {
        RepertoireTemporaire::Ecrire(m.first + ".lis", r->second);
        info += "< " + m.first + ".lis\n";
      }
    }
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { c.Lit(info + apres + "TYPE_DE_CALCUL\nfin_du_fichier\n"); });
    ASSERT_FALSE(r.arrete) << r.sortie;
    LesMaillages& M = c.M();
    const kvtest::ResultatArret r2 = kvtest::ExecuteJusquArret([&] { M.CreeElemFront(); });
    ASSERT_FALSE(r2.arrete) << r2.sortie;
    for (int i = 1; i <= M.NbMaillage(); ++i)
      for (int n = 1; n <= M.Nombre_noeud(i); ++n)
      {
        Noeud& N = M.Noeud_LesMaille(i, n);
        if (!N.ExisteCoord1())
          N.Insert_coord1();
      }
    M.Travail_tdt();
    for (int i = 1; i <= M.NbMaillage(); ++i)
      for (int n = 1; n <= M.Nombre_noeud(i); ++n)
      {
        Noeud& N = M.Noeud_LesMaille(i, n);
        N.Change_coord1(N.Coord0());
        N.Change_coord2(N.Coord0());
      }
    M.Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
  }
  void Initialise(LesContacts& lc)
  {
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { lc.Init_contact(c.M(), c.refs, &c.fonctions); });
    ASSERT_FALSE(r.arrete) << r.sortie;
  }
};

// (slave mesh, slave node, master element, boundary number, zone) of each element, in
// list order.
std::vector<std::vector<int> > Signature(const LesContacts& lc)
{
  std::vector<std::vector<int> > r;
  for (const ElContact* e : lc.LesElementsDeContact())
    r.push_back({e->Const_Esclave()->Num_Mail(), e->Const_Esclave()->Num_noeud(), e->Elfront()->PtEI()->Num_elt_const(),
                 e->Elfront()->Num_frontiere(), e->Const_Num_zone_contact()});
  return r;
}

}  // namespace

// The four bottom nodes of haut, slightly inside bas, are found against its top face; the
// penalty forces carry the load to the lower cube, whose top goes down.
TEST(LesContactsCalcul, DeuxCubesPressesParPenalisation)
{
  DeuxCubes d;
  const double f = -0.5;
  d.Prepare(0.99999, f, "DELTAt 0.5\nTEMPSFIN 1.\npara_contact\nCONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
  d.Execute();
  ASSERT_EQ(d.contacts.LesElementsDeContact().size(), 4u) << d.sortie;
  double somme = 0.;
  for (const ElContact* e : d.contacts.LesElementsDeContact())
  {
    EXPECT_TRUE(e->Actif());
    EXPECT_EQ(e->Const_Esclave()->Num_Mail(), 1);
    const int n = e->Const_Esclave()->Num_noeud();
    EXPECT_TRUE(n >= 1 && n <= 4) << n;
    somme += e->Force_contact()(3);
  }
  // the contact forces balance the load, within the convergence of the iterations
  EXPECT_NEAR(somme, -4. * f, 1e-4 * std::abs(f)) << d.sortie;
  // the top of the lower cube went down
  for (int n = 5; n <= 8; ++n) EXPECT_LT(d.N(2, n).Coord1()(3), 1.) << n;
  // one reaction record per active element: the slave force and its opposite on the face
  const Tableau<LesContacts::ReactCont>& r = d.contacts.Reactions();
  ASSERT_EQ(r.Taille(), 4);
  double esclave = 0., maitre = 0.;
  for (int i = 1; i <= r.Taille(); ++i)
  {
    esclave += r(i).force_esclave(3);
    ASSERT_EQ(r(i).noeuds_maitres.Taille(), 4);
    for (int j = 1; j <= 4; ++j)
    {
      EXPECT_EQ(r(i).noeuds_maitres(j)->Num_Mail(), 2);
      maitre += r(i).forces_maitres(j)(3);
    }
  }
  EXPECT_NEAR(esclave, -4. * f, 1e-4 * std::abs(f));
  EXPECT_NEAR(maitre, -esclave, 1e-12);
}

// After the pressed cubes, one slave node lifted off the face: its element exerts nothing,
// so its reaction is zero and it reports no separation to the equilibrium, while the
// pressed ones keep theirs; the release then inactivates it alone.
TEST(LesContactsCalcul, UnNoeudDecolleNeRetientPasLEquilibre)
{
  DeuxCubes d;
  d.Prepare(0.99999, -0.5, "DELTAt 1.\nTEMPSFIN 1.\npara_contact\nCONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
  d.Execute();
  LesContacts& lc = d.contacts;
  ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
  ControleManager ctl("CONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
  ElContact* leve = lc.LesElementsDeContact().front();
  const Noeud* S = leve->Esclave();
  d.Leve(leve, 0.01);
  const Nb_assemb cas(1);
  Vecteur residu = d.Residu(cas);
  bool decolle = true;
  kvtest::CaptureCout([&] { lc.CalculReaction(residu, decolle, cas, false); });
  EXPECT_FALSE(decolle);
  const Tableau<LesContacts::ReactCont>& r = lc.Reactions();
  ASSERT_EQ(r.Taille(), 4);
  double somme = 0.;
  for (int k = 1; k <= 4; ++k)
  {
    if (r(k).noeud_esclave == S)
      EXPECT_EQ(r(k).force_esclave.Norme(), 0.);
    else
      EXPECT_GT(r(k).force_esclave(3), 0.) << k;
    somme += r(k).force_esclave(3);
  }
  EXPECT_GT(somme, 0.);
  kvtest::CaptureCout([&] { EXPECT_TRUE(lc.RelachementNoeudcolle()); });
  EXPECT_EQ(leve->Actif(), 0);
  EXPECT_EQ(lc.Calcul_Nb_contact_actif(), 3);
}

// At a balance (non_dyna_contact), the element that the last reactions found separated and
// exerting nothing is released and its zero reaction dropped; the pressed ones keep theirs in
// their order; a second call has nothing left to release.
TEST(LesContactsCalcul, UnElementSepareSansForceEstRelacheALEquilibre)
{
  DeuxCubes d;
  d.Prepare(0.99999, -0.5, "DELTAt 1.\nTEMPSFIN 1.\npara_contact\nCONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
  d.Execute();
  LesContacts& lc = d.contacts;
  ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
  ControleManager ctl("CONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
  const Nb_assemb cas(1);
  Vecteur residu = d.Residu(cas);
  bool decolle = true;
  // all pressed: nothing to release
  for (ElContact* e : lc.LesElementsDeContact()) e->SM_charge_contact();
  kvtest::CaptureCout([&] { lc.CalculReaction(residu, decolle, cas, false); });
  EXPECT_FALSE(lc.Relachement_sans_force());
  EXPECT_EQ(lc.Reactions().Taille(), 4);
  // the second element's node lifted off the face
  ElContact* leve = *std::next(lc.LesElementsDeContact().begin());
  const Noeud* S = leve->Esclave();
  d.Leve(leve, 0.01);
  kvtest::CaptureCout([&] { lc.CalculReaction(residu, decolle, cas, false); });
  EXPECT_FALSE(decolle);
  std::vector<const Noeud*> presses;
  for (int k = 1; k <= lc.Reactions().Taille(); ++k)
    if (lc.Reactions()(k).noeud_esclave != S)
      presses.push_back(lc.Reactions()(k).noeud_esclave);
  ASSERT_EQ(presses.size(), 3u);
  kvtest::CaptureCout([&] { EXPECT_TRUE(lc.Relachement_sans_force()); });
  EXPECT_EQ(leve->Actif(), 0);
  EXPECT_EQ(lc.Calcul_Nb_contact_actif(), 3);
  const Tableau<LesContacts::ReactCont>& r = lc.Reactions();
  ASSERT_EQ(r.Taille(), 3);
  for (int k = 1; k <= 3; ++k)
  {
    EXPECT_EQ(r(k).noeud_esclave, presses[static_cast<std::size_t>(k - 1)]) << k;
    EXPECT_GT(r(k).force_esclave(3), 0.) << k;
  }
  EXPECT_FALSE(lc.Relachement_sans_force());
  EXPECT_EQ(lc.Reactions().Taille(), 3);
}

// The end of an explicit step whose nodes moved by at most d: a penalty node lifted off its
// face by no more than the 2 d the next step may close keeps its element when it stands
// beside the master, past the outer edge of its face (released there, it would come back past
// the face's border, where the search does not take it); lifted farther, above the master,
// or with no motion given (the other calculations), it is released. The pressed nodes keep
// theirs.
TEST(LesContactsCalcul, FinDePasExpliciteGardeUnNoeudAuBordQueLePasPeutRamener)
{
  struct Cas
  {
    double leve, d;  // lift of the node, largest motion of the step (< 0: none given)
    bool a_cote;     // the node moved beside the master block, 1 % of its side past it
    bool garde;
  };
  const Cas cas[] = {{1e-4, 1e-4, true, true},   {1e-4, 6e-5, true, true},  {1e-4, 4e-5, true, false},
                     {1e-4, 0., true, false},    {1e-4, -1., true, false},  {1e-2, 1e-4, true, false},
                     {1e-4, 1e-4, false, false}, {1e-4, -1., false, false}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE("leve " + std::to_string(c.leve) + " d " + std::to_string(c.d) + (c.a_cote ? " a cote" : ""));
    DeuxCubes d;
    d.Prepare(0.99999, -0.5, "DELTAt 1.\nTEMPSFIN 1.\npara_contact\nCONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
    d.Execute();
    LesContacts& lc = d.contacts;
    ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
    ControleManager ctl("CONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
    ElContact* leve = lc.LesElementsDeContact().front();
    Noeud* S = leve->Esclave();
    Coordonnee X = *S->Coord2();
    X(3) += c.leve - leve->Gaptdt();
    if (c.a_cote)
      X(1) = X(1) > 0.5 ? 1.01 : -0.01;
    S->Change_coord2(X);
    for (ElContact* e : lc.LesElementsDeContact()) e->SM_charge_contact();
    // the gap of the last pass lags the converged position by its last correction
    ASSERT_NEAR(leve->Gaptdt(), c.leve, 1e-6);
    bool relache = false;
    kvtest::CaptureCout([&] {
      relache = c.d < 0. ? lc.RelachementNoeudcolle() : lc.Relachement_fin_de_pas(c.d);
    });
    EXPECT_EQ(relache, !c.garde);
    EXPECT_EQ(leve->Actif() != 0, c.garde);
    EXPECT_EQ(lc.Calcul_Nb_contact_actif(), c.garde ? 4 : 3);
  }
}

// A slave block of 2 x 2 cubes of side 1/6 whose bottom nodes lie on the edges of the faces
// of a master block of 3 x 3 cubes, slightly inside it: the searches through the grid (the
// first one and the one after an increment) create the same elements, in the same order,
// as the scan of every boundary (comment level 7).
TEST(LesContactsRecherche, LaGrilleDonneLesElementsDeLaBoucleComplete)
{
  std::vector<std::vector<int> > signatures;
  for (const char* niveau : {"2", "7"})
  {
    SCOPED_TRACE(niveau);
    Modele m;
    m.Lit({{"haut", Bloc("haut", 1. / 3., 1. / 6., 1. - 1e-6, 2)}, {"bas", Bloc("bas", 0., 1. / 3., 2. / 3., 3)}},
          "domaine_esclave\n1\n");
    ControleManager ctl(std::string("CONTACT_TYPE 2\nNIVEAU_COMMENTAIRE_LESCONTACTS ") + niveau);
    ContactsOuverts lc;
    m.Initialise(lc);
    bool cree = false;
    const std::string sortie = kvtest::CaptureCout([&] { cree = lc.DefElemCont(0.); });
    EXPECT_TRUE(cree);
    // each of the 9 bottom nodes of the slave block gets one element, on a top face
    const std::vector<std::vector<int> > s = Signature(lc);
    ASSERT_EQ(s.size(), 9u) << sortie.substr(0, 3000);
    for (const std::vector<int>& e : s)
    {
      EXPECT_EQ(e[0], 1);
      EXPECT_LE(e[1], 9);
    }
    EXPECT_EQ(lc.contacts_nouveaux.size(), 9u);
    EXPECT_EQ(lc.Nb_listes(), 9u);
    // without glued nodes the default DISTANCE_MAXI_AU_PT_PROJETE (1e10) does not widen
    // the grid into a single cell
    ASSERT_EQ(lc.grilles.size(), 1u);
    EXPECT_GT(lc.grilles[0].Nb_cellules(), 1);
    std::vector<int> plat;
    for (const std::vector<int>& e : s) plat.insert(plat.end(), e.begin(), e.end());
    // the search after an increment, through the owner elements' boxes: every element
    // erased, the slave block moved down a little, the same elements come back
    lc.TdtversT();
    for (ElContact* e : lc.LesElementsDeContact()) e->Met_Inactif();
    kvtest::CaptureCout([&] { lc.SuppressionDefinitiveElemInactif(); });
    ASSERT_TRUE(lc.LesElementsDeContact().empty());
    lc.TdtversT();
    for (int n = 1; n <= m.c.M().Nombre_noeud(1); ++n)
    {
      Noeud& N = m.c.M().Noeud_LesMaille(1, n);
      Coordonnee X = N.Coord1();
      X(3) -= 1e-3;
      N.Change_coord2(X);
    }
    kvtest::CaptureCout([&] { EXPECT_TRUE(lc.Nouveau(1e-3)); });
    // a node on an edge of the faces meets several of them; it keeps one element
    const std::vector<std::vector<int> > s2 = Signature(lc);
    EXPECT_EQ(s2.size(), 9u);
    EXPECT_EQ(lc.Nb_listes(), 9u);
    for (const std::vector<int>& e : s2) plat.insert(plat.end(), e.begin(), e.end());
    signatures.push_back(plat);
  }
  EXPECT_EQ(signatures[0], signatures[1]);
}

// The slave block of 2 x 2 cubes on the master block of 3 x 3 cubes: 4 of its 9 bottom
// nodes lie on an edge shared by two master faces, 4 on a vertex shared by four. Each
// node already in contact keeps its single element through the searches after the
// increments, while the block goes down into the master block: passing to a neighbouring
// face is the following's job, not the search's.
TEST(LesContactsRecherche, NoeudSurUneAreteCommuneGardeUnSeulElement)
{
  Modele m;
  m.Lit({{"haut", Bloc("haut", 1. / 3., 1. / 6., 1. - 1e-6, 2)}, {"bas", Bloc("bas", 0., 1. / 3., 2. / 3., 3)}},
        "domaine_esclave\n1\n");
  ControleManager ctl("CONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
  ContactsOuverts lc;
  m.Initialise(lc);
  kvtest::CaptureCout([&] { EXPECT_TRUE(lc.DefElemCont(0.)); });
  const std::vector<std::vector<int> > initiale = Signature(lc);
  ASSERT_EQ(initiale.size(), 9u);
  for (int pas = 1; pas <= 3; ++pas)
  {
    SCOPED_TRACE(pas);
    lc.TdtversT();
    for (int n = 1; n <= m.c.M().Nombre_noeud(1); ++n)
    {
      Noeud& N = m.c.M().Noeud_LesMaille(1, n);
      N.Change_coord1(*N.Coord2());
      Coordonnee X = N.Coord1();
      X(3) -= 1e-3;
      N.Change_coord2(X);
    }
    bool nouveau = true;
    const std::string sortie = kvtest::CaptureCout([&] { nouveau = lc.Nouveau(1e-3); });
    EXPECT_FALSE(nouveau) << sortie.substr(0, 3000);
    EXPECT_EQ(Signature(lc), initiale);
    EXPECT_TRUE(lc.contacts_nouveaux.empty());
    EXPECT_EQ(lc.Nb_listes(), 9u);
  }
}

// Auto-contact: one mesh of two cubes, the first slightly inside the top of the second. The
// bottom nodes of the first cube meet its own boundaries first; only those boundaries are
// skipped, and the top face of the second cube gives them their elements.
TEST(LesContactsRecherche, AutoContactSauteSeulementLesFrontieresDeSonElement)
{
  std::string texte = Bloc("deux", 0.25, 0.5, 1. - 1e-6);
  // the second cube: 8 more nodes, one more element
  std::string nouveaux, element;
  {
    std::ostringstream n;
    n.precision(17);
    int num = 8;
    for (int k = 0; k <= 1; ++k)
      for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 1; ++i) n << ++num << " " << i << " " << j << " " << k << "\n";
    nouveaux = n.str();
    element = "2 HEXAEDRE LINEAIRE 9 10 12 11 13 14 16 15\n";
  }
  texte.replace(texte.find("8 NOEUDS\n"), 9, "16 NOEUDS\n");
  texte.replace(texte.find("elements\n"), 9, nouveaux + "elements\n");
  texte.replace(texte.find("1 ELEMENTS\n"), 11, "2 ELEMENTS\n");
  texte += element;
  Modele m;
  m.Lit({{"deux", texte}}, "domaine_esclave\n1\n");
  ControleManager ctl("CONTACT_TYPE 2");
  ContactsOuverts lc;
  lc.nb_maillages_auto_contact = 1;
  m.Initialise(lc);
  ASSERT_EQ(lc.Nb_maillages_maitres(), 1);
  kvtest::CaptureCout([&] { lc.DefElemCont(0.); });
  const std::vector<std::vector<int> > s = Signature(lc);
  ASSERT_EQ(s.size(), 4u);
  for (const std::vector<int>& e : s)
  {
    EXPECT_LE(e[1], 4);   // a bottom node of the first cube
    EXPECT_EQ(e[2], 2);   // against the second cube
  }
}

// A slave cube whose first bottom node starts inside the master unit cube, 0.15 under its
// top face and farther from each of its other faces (0.4 from x = 1 and y = 1, 0.85 from
// its base): out of reach of the boxes of the faces, the node gets its element through
// the search of the nodes inside a master element, on the nearest face, under the node.
TEST(LesContactsRecherche, NoeudInterieurSurLaFaceLaPlusProche)
{
  Modele m;
  m.Lit({{"haut", Bloc("haut", 0.6, 0.5, 0.85)}, {"bas", Bloc("bas", 0., 1., 0.)}}, "domaine_esclave\n1\n");
  ControleManager ctl("CONTACT_TYPE 2");
  ContactsOuverts lc;
  m.Initialise(lc);
  bool cree = false;
  const std::string sortie = kvtest::CaptureCout([&] { cree = lc.DefElemCont(0.); });
  EXPECT_TRUE(cree);
  ASSERT_EQ(lc.LesElementsDeContact().size(), 1u) << sortie.substr(0, 3000);
  const ElContact& e = *lc.LesElementsDeContact().front();
  EXPECT_EQ(e.Const_Esclave()->Num_noeud(), 1);
  EXPECT_EQ(e.Elfront()->PtEI()->Num_elt_const(), 1);
  const Tableau<Noeud*>& tn = e.Elfront()->Eleme()->TabNoeud();
  for (int r = 1; r <= tn.Taille(); ++r) EXPECT_DOUBLE_EQ(tn(r)->Coord0()(3), 1.) << r;
  const Coordonnee& M = e.Point_intersection();
  ASSERT_EQ(M.Dimension(), 3);
  EXPECT_NEAR((M - Coordonnee(0.6, 0.6, 1.)).Norme(), 0., 1e-12);
}

// The check after a converged increment, on a slave block as wide as the master (its edges
// flush with the master's sides) standing 1e-3 above it: a slave node with no element,
// brought to dz from the top of bas, is taken on that top wherever it stands in the master (inside an element, on a
// side shared by two elements or by four, on an outer side, at an outer corner), the penalty
// node past the rounding of the positions, a node under linear conditions past the accuracy
// of a point on a face (1e-4 of the face's diagonal, 7.1e-5 here). Above the top, or
// within the rounding of it, none is taken: in particular not through the far side of its
// element (the top within its accuracy, the node 0.25 past the sides x = 0 or y = 0).
TEST(LesContactsRecherche, NoeudSansElementSousLaFaceEstRepris)
{
  struct Place
  {
    const char* nom;
    int noeud;  // of haut, 4 x 4 cells of 0.25 on the 2 x 2 of 0.5 of bas
  };
  const Place places[] = {{"dans un element", 7},       {"sur un cote commun", 8}, {"sur un sommet commun", 13},
                          {"sur un cote exterieur", 2}, {"sur une arete exterieure", 3}, {"au coin", 1}};
  struct Cas
  {
    double dz;
    bool repris_penalisation, repris_lineaire;
  };
  const Cas cas[] = {{-5e-5, true, false}, {-1e-9, true, false}, {-1e-13, false, false},
                     {-3e-4, true, true},  {1e-5, false, false}};
  for (const int type : {1, 2, 3})
    for (const Place& p : places)
      for (const Cas& k : cas)
      {
        const bool repris = type == 2 ? k.repris_penalisation : k.repris_lineaire;
        SCOPED_TRACE("CONTACT_TYPE " + std::to_string(type) + ", noeud " + p.nom + ", dz " + std::to_string(k.dz));
        Modele m;
        m.Lit({{"haut", Bloc("haut", 0., 0.25, 0.5 + 1e-3, 4)}, {"bas", Bloc("bas", 0., 0.5, 0., 2)}}, "domaine_esclave\n1\n");
        ControleManager ctl("CONTACT_TYPE " + std::to_string(type));
        ContactsOuverts lc;
        m.Initialise(lc);
        Noeud& S = m.c.M().Noeud_LesMaille(1, p.noeud);
        Coordonnee X = S.Coord0();
        X(3) = 0.5 + k.dz;
        S.Change_coord2(X);
        int nb = -1;
        const std::string sortie = kvtest::CaptureCout([&] { nb = lc.Reprise_noeuds_dedans(); });
        EXPECT_EQ(nb, repris ? 1 : 0) << sortie.substr(0, 3000);
        EXPECT_EQ(lc.LesElementsDeContact().size(), repris ? 1u : 0u);
        if (!repris || lc.LesElementsDeContact().size() != 1u)
          continue;
        const ElContact& e = *lc.LesElementsDeContact().front();
        EXPECT_EQ(e.Const_Esclave(), &S);
        // on the top of bas, at the node's projection
        const Coordonnee& M = e.Point_intersection();
        ASSERT_EQ(M.Dimension(), 3);
        X(3) = 0.5;
        EXPECT_NEAR((M - X).Norme(), 0., 1e-12) << M;
      }
}

// An element created and erased within the increment is not restored by a roll-back; an
// element erased after a commit comes back, listed once for its node, active as it was at t.
TEST(LesContactsSuivi, EffacementEtRetourArriere)
{
  Modele m;
  m.Lit({{"haut", Bloc("haut", 0.25, 0.5, 1. - 1e-6)}, {"bas", Bloc("bas", 0., 1., 0.)}}, "domaine_esclave\n1\n");
  ControleManager ctl("CONTACT_TYPE 2");
  ContactsOuverts lc;
  m.Initialise(lc);
  kvtest::CaptureCout([&] { lc.DefElemCont(0.); });
  ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
  const std::vector<std::vector<int> > avant = Signature(lc);

  // created then erased in the same increment: nothing to restore
  lc.LesElementsDeContact().front()->Met_Inactif();
  kvtest::CaptureCout([&] { EXPECT_TRUE(lc.SuppressionDefinitiveElemInactif()); });
  EXPECT_EQ(lc.LesElementsDeContact().size(), 3u);
  EXPECT_TRUE(lc.contacts_effaces.empty());
  EXPECT_EQ(lc.contacts_nouveaux.size(), 3u);
  kvtest::CaptureCout([&] { lc.TversTdt(); });
  EXPECT_TRUE(lc.LesElementsDeContact().empty());
  EXPECT_EQ(lc.Nb_listes(), 0u);

  // committed, then erased: the roll-back brings it back
  kvtest::CaptureCout([&] { lc.DefElemCont(0.); });
  lc.TdtversT();
  EXPECT_TRUE(lc.contacts_nouveaux.empty());
  ElContact* premier = lc.LesElementsDeContact().front();
  const std::vector<int> efface = Signature(lc).front();
  premier->Met_Inactif();
  kvtest::CaptureCout([&] { lc.SuppressionDefinitiveElemInactif(); });
  ASSERT_EQ(lc.contacts_effaces.size(), 1u);
  EXPECT_EQ(lc.Nb_listes(), 3u);
  kvtest::CaptureCout([&] { lc.TversTdt(); });
  const std::vector<std::vector<int> > apres = Signature(lc);
  ASSERT_EQ(apres.size(), 4u);
  EXPECT_EQ(lc.Nb_listes(), 4u);
  // back at the front, active as at t (its inactivation belonged to the step undone)
  EXPECT_EQ(apres.front(), efface);
  EXPECT_NE(lc.LesElementsDeContact().front()->Actif(), 0);
  for (const std::vector<int>& e : avant)
    EXPECT_NE(std::find(apres.begin(), apres.end(), e), apres.end());
}

// A try that fails gives back the contact state of t: the elements it released, active
// again, their nodes no longer released, and an element inactive at t inactive still (a
// retry computed with the elements of t, none of them released by the step undone).
TEST(LesContactsSuivi, RetourArriereRendLesRelachements)
{
  for (const int type : {1, 2, 3})
  {
    SCOPED_TRACE("CONTACT_TYPE " + std::to_string(type));
    Modele m;
    m.Lit({{"haut", Bloc("haut", 0.25, 0.5, 1.)}, {"bas", Bloc("bas", 0., 1., 0.)}}, "domaine_esclave\n1\n");
    ControleManager ctl("CONTACT_TYPE " + std::to_string(type));
    ContactsOuverts lc;
    m.Initialise(lc);
    kvtest::CaptureCout([&] { lc.DefElemCont(0.); });
    ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
    // one element inactive at t
    ElContact* inactif = lc.LesElementsDeContact().back();
    inactif->Met_Inactif();
    lc.TdtversT();
    // the try releases the others, then fails
    for (ElContact* e : lc.LesElementsDeContact()) e->Change_force(Coordonnee(0., 0., -1.));
    kvtest::CaptureCout([&] { EXPECT_TRUE(lc.RelachementNoeudcolle()); });
    for (const ElContact* e : lc.LesElementsDeContact())
      EXPECT_EQ(e->Actif(), 0);
    kvtest::CaptureCout([&] { lc.TversTdt(); });
    ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
    for (const ElContact* e : lc.LesElementsDeContact())
      EXPECT_EQ(e->Actif() != 0, e != inactif);
    EXPECT_EQ(lc.Calcul_Nb_contact_actif(), 3);
    // no node is released any more: on the face, each is found again once its element is
    // gone (a released node on the face would stay free under the linear conditions)
    for (ElContact* e : lc.LesElementsDeContact()) e->Met_Inactif();
    bool nouveau = false;
    kvtest::CaptureCout([&] {
      EXPECT_TRUE(lc.SuppressionDefinitiveElemInactif());
      nouveau = lc.Nouveau(0.);
    });
    EXPECT_TRUE(nouveau);
    EXPECT_EQ(lc.LesElementsDeContact().size(), 4u);
  }
}

// An element left inactive by the following whose node penetrates its face again is taken
// again by the search after the increment, which reports the change: the increment is then
// computed with it (else it would be committed with that node inside the master).
TEST(LesContactsSuivi, ReactivationEstUnChangement)
{
  for (const int type : {1, 2, 3})
  {
    SCOPED_TRACE("CONTACT_TYPE " + std::to_string(type));
    Modele m;
    m.Lit({{"haut", Bloc("haut", 0.25, 0.5, 1. - 1e-6)}, {"bas", Bloc("bas", 0., 1., 0.)}}, "domaine_esclave\n1\n");
    ControleManager ctl("CONTACT_TYPE " + std::to_string(type));
    ContactsOuverts lc;
    m.Initialise(lc);
    kvtest::CaptureCout([&] { lc.DefElemCont(0.); });
    lc.TdtversT();
    ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
    ElContact* perdu = lc.LesElementsDeContact().front();
    perdu->Met_Inactif();
    bool nouveau = false;
    kvtest::CaptureCout([&] { nouveau = lc.Nouveau(0.); });
    EXPECT_TRUE(nouveau);
    EXPECT_NE(perdu->Actif(), 0);
    EXPECT_EQ(lc.Calcul_Nb_contact_actif(), 4);
  }
}

// Contact forces that pull the slave nodes: the release inactivates the elements, the next
// increment erases them for good and keeps their copies for a roll-back.
TEST(LesContactsSuivi, DecollementPuisEffacement)
{
  Modele m;
  m.Lit({{"haut", Bloc("haut", 0.25, 0.5, 1. - 1e-6)}, {"bas", Bloc("bas", 0., 1., 0.)}}, "domaine_esclave\n1\n");
  ControleManager ctl("CONTACT_TYPE 2");
  ContactsOuverts lc;
  m.Initialise(lc);
  kvtest::CaptureCout([&] { lc.DefElemCont(0.); });
  lc.TdtversT();
  ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
  // one element pushed, the others pulled
  bool premier = true;
  for (ElContact* e : lc.LesElementsDeContact())
  {
    e->Change_force(Coordonnee(0., 0., premier ? 1. : -1.));
    premier = false;
  }
  kvtest::CaptureCout([&] {
    EXPECT_FALSE(lc.Actualisation(0));
    EXPECT_EQ(lc.Calcul_Nb_contact_actif(), 4);
    EXPECT_TRUE(lc.RelachementNoeudcolle());
  });
  EXPECT_EQ(lc.Calcul_Nb_contact_actif(), 1);
  EXPECT_EQ(lc.LesElementsDeContact().size(), 4u);
  lc.TdtversT();
  kvtest::CaptureCout([&] { EXPECT_TRUE(lc.SuppressionDefinitiveElemInactif()); });
  ASSERT_EQ(lc.LesElementsDeContact().size(), 1u);
  EXPECT_EQ(lc.Nb_listes(), 1u);
  EXPECT_EQ(lc.contacts_effaces.size(), 3u);
  kvtest::CaptureCout([&] { lc.TversTdt(); });
  EXPECT_EQ(lc.LesElementsDeContact().size(), 4u);
  EXPECT_EQ(lc.Nb_listes(), 4u);
  // all erased
  for (ElContact* e : lc.LesElementsDeContact()) e->Met_Inactif();
  kvtest::CaptureCout([&] { EXPECT_TRUE(lc.SuppressionDefinitiveElemInactif()); });
  EXPECT_TRUE(lc.LesElementsDeContact().empty());
  // nothing left: every operation reports no change
  kvtest::CaptureCout([&] {
    EXPECT_FALSE(lc.Actualisation(0));
    EXPECT_FALSE(lc.RelachementNoeudcolle());
    EXPECT_FALSE(lc.SuppressionDefinitiveElemInactif());
  });
  EXPECT_EQ(lc.Pas_de_temps_ideal(), 0.);
}

// Linear conditions (both kinds): a tied slave node whose reaction pulls is released, and
// the searches after the increment leave it free while it lies on the face, or comes down
// to less than the accuracy of a point on the face above it (1e-4 of its diagonal here),
// where a node released by the penalty is taken again; it is taken again once it
// penetrates the face, inside the master element or on its side (a slave node on a node
// of the master face), on that face only (every face of bas is a master face: the node on
// its top is past the others). A node already past the face at t on the side of bas (a
// corner of haut on a corner of bas) is taken by it while closer to it than the centre of
// bas, and by no face deeper (it would be past the opposite face by the element).
TEST(LesContactsSuivi, NoeudRelacheLibreTantQuIlNePenetrePas)
{
  struct Cas
  {
    double dz_t, dz;  // height of the released node above the face at t, then at t+dt
    bool repris;      // taken again by the search
    bool coin;        // a row of the node on the side of bas only
  };
  // (from the fourth: already past the face at t, as after a search that missed it)
  const Cas cas[] = {{0., 0., false, false},         {1e-3, 5e-5, false, false},  {0., -1e-6, true, false},
                     {1e-3, -1e-3, true, false},     {-1e-3, -2e-3, true, false}, {-0.4, -0.45, true, true},
                     {-0.6, -0.7, false, true}};
  struct Haut
  {
    double x0, a;  // corner and side of the slave cube on the unit master face
  };
  for (const Haut h : {Haut{0.25, 0.5}, Haut{0., 1.}})
    for (const int type : {1, 3})
      for (const Cas& k : cas)
      {
        if (k.coin && h.x0 != 0.)
          continue;
        SCOPED_TRACE("CONTACT_TYPE " + std::to_string(type) + ", haut de " + std::to_string(h.x0) + " a " +
                     std::to_string(h.x0 + h.a) + ", " + std::to_string(k.dz_t) + " then " + std::to_string(k.dz));
        Modele m;
        m.Lit({{"haut", Bloc("haut", h.x0, h.a, 1.)}, {"bas", Bloc("bas", 0., 1., 0.)}}, "domaine_esclave\n1\n");
        ControleManager ctl("CONTACT_TYPE " + std::to_string(type));
        ContactsOuverts lc;
        m.Initialise(lc);
        kvtest::CaptureCout([&] { lc.DefElemCont(0.); });
        lc.TdtversT();
        ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
        ElContact* tire = lc.LesElementsDeContact().front();
        Noeud* S = tire->Esclave();
        for (ElContact* e : lc.LesElementsDeContact()) e->Change_force(Coordonnee(0., 0., e == tire ? -1. : 1.));
        kvtest::CaptureCout([&] { EXPECT_TRUE(lc.RelachementNoeudcolle()); });
        EXPECT_EQ(tire->Actif(), 0);
        lc.TdtversT();
        // the next increment
        Coordonnee X = S->Coord0();
        X(3) += k.dz_t;
        S->Change_coord1(X);
        X(3) += k.dz - k.dz_t;
        S->Change_coord2(X);
        bool nouveau = false;
        kvtest::CaptureCout([&] {
          EXPECT_TRUE(lc.SuppressionDefinitiveElemInactif());
          nouveau = lc.Nouveau(0.);
        });
        EXPECT_EQ(nouveau, k.repris);
        EXPECT_EQ(lc.LesElementsDeContact().size(), k.repris ? 4u : 3u);
        int du_noeud = 0;
        for (const ElContact* e : lc.LesElementsDeContact())
          if (e->Const_Esclave() == S)
          {
            ++du_noeud;
            // on the face it came through, the top of bas
            EXPECT_EQ(e->Elfront()->Num_frontiere(), 4);
          }
        EXPECT_EQ(du_noeud, k.repris ? 1 : 0);
        // the same node released by the penalty is taken again on the face
        if (k.dz == 0.)
        {
          ControleManager penalisation("CONTACT_TYPE 2");
          ContactsOuverts lp;
          m.Initialise(lp);
          kvtest::CaptureCout([&] { lp.DefElemCont(0.); });
          lp.TdtversT();
          ASSERT_EQ(lp.LesElementsDeContact().size(), 4u);
          for (ElContact* e : lp.LesElementsDeContact())
            if (e->Const_Esclave() == S)
              e->Change_force(Coordonnee(0., 0., -1.));
          kvtest::CaptureCout([&] {
            EXPECT_TRUE(lp.RelachementNoeudcolle());
            lp.TdtversT();
            EXPECT_TRUE(lp.SuppressionDefinitiveElemInactif());
            EXPECT_TRUE(lp.Nouveau(0.));
          });
          EXPECT_EQ(lp.LesElementsDeContact().size(), 4u);
        }
      }
}

// Linear conditions (both kinds): a tied node released from the top of bas, on its side (a
// corner of haut on a corner of bas), comes through a face of bas within one step while
// that face moves, and is taken by it within that step, as its position at t says:
//  - through the top again, moving down by 0.1, the node from above it to deeper than the
//    centre of bas;
//  - round the corner of bas, from beside its side x = 0 or 1 to past it, that side moving
//    out by 5e-3, the node deeper below the top than the centre of bas.
TEST(LesContactsSuivi, NoeudRelacheReprisDansLePasParLaFaceTraversee)
{
  struct Cas
  {
    std::string nom;
    double dx_t, dx;     // way past the side of bas at t, then at t+dt (< 0: beside it)
    double z_t, z;       // height of the node at t, then at t+dt
    double haut, cote;   // moves of the top of bas and of its side during the step
  };
  const Cas cas[] = {{"par le dessus, plus profond que le centre", 0., 0., 1. + 1e-3, 0.3, -0.1, 0.},
                     {"par le cote, apres le coin", -1e-2, 1e-2, 0.3, 0.3, 0., 5e-3}};
  for (const int type : {1, 3})
    for (const Cas& k : cas)
    {
      SCOPED_TRACE("CONTACT_TYPE " + std::to_string(type) + ", " + k.nom);
      Modele m;
      m.Lit({{"haut", Bloc("haut", 0., 1., 1.)}, {"bas", Bloc("bas", 0., 1., 0.)}}, "domaine_esclave\n1\n");
      ControleManager ctl("CONTACT_TYPE " + std::to_string(type));
      ContactsOuverts lc;
      m.Initialise(lc);
      kvtest::CaptureCout([&] { lc.DefElemCont(0.); });
      lc.TdtversT();
      ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
      ElContact* tire = lc.LesElementsDeContact().front();
      Noeud* S = tire->Esclave();
      for (ElContact* e : lc.LesElementsDeContact()) e->Change_force(Coordonnee(0., 0., e == tire ? -1. : 1.));
      kvtest::CaptureCout([&] { EXPECT_TRUE(lc.RelachementNoeudcolle()); });
      lc.TdtversT();
      // the side of bas under the node, and the outward way across it
      const Coordonnee X0 = S->Coord0();
      const double x_cote = X0(1);
      const double sens = x_cote > 0.5 ? 1. : -1.;
      Coordonnee X = X0;
      X(1) = x_cote - sens * k.dx_t;
      X(3) = k.z_t;
      S->Change_coord1(X);
      X(1) = x_cote - sens * k.dx;
      X(3) = k.z;
      S->Change_coord2(X);
      for (int n = 1; n <= m.c.M().Nombre_noeud(2); ++n)
      {
        Noeud& B = m.c.M().Noeud_LesMaille(2, n);
        Coordonnee Y = B.Coord0();
        if (Y(3) == 1.)
          Y(3) += k.haut;
        if (Y(1) == x_cote)
          Y(1) += sens * k.cote;
        B.Change_coord2(Y);
      }
      bool nouveau = false;
      kvtest::CaptureCout([&] {
        EXPECT_TRUE(lc.SuppressionDefinitiveElemInactif());
        nouveau = lc.Nouveau(0.);
      });
      EXPECT_TRUE(nouveau);
      EXPECT_EQ(lc.LesElementsDeContact().size(), 4u);
      int du_noeud = 0;
      for (const ElContact* e : lc.LesElementsDeContact())
        if (e->Const_Esclave() == S)
        {
          ++du_noeud;
          // its point on the face it came through, where that face stands at t+dt
          const Coordonnee& P = e->Point_intersection();
          if (k.cote != 0.)
            EXPECT_NEAR(P(1), x_cote + sens * k.cote, 1e-12) << P;
          else
            EXPECT_NEAR(P(3), 1. + k.haut, 1e-12) << P;
        }
      EXPECT_EQ(du_noeud, 1);
    }
}

// Slave nodes carried sideways past the outer edge of the master face, far beyond the margin
// of its search box, while they press on it: an ordinary contact loses them (and says so),
// a glued one keeps them on the face extended; the nodes still above the face stay in both.
TEST(LesContactsSuivi, NoeudColleGardeSonContactAuDelaDuBord)
{
  struct Cas
  {
    std::string zone;
    int actifs;
    bool signale;
  };
  for (const Cas& k : {Cas{"zone_contact", 2, true}, Cas{"glue_contact", 4, false}})
  {
    SCOPED_TRACE(k.zone);
    Modele m;
    m.Lit({{"haut", Bloc("haut", 0.25, 0.5, 1. - 1e-6)}, {"bas", Bloc("bas", 0., 1., 0.)}}, "domaine_esclave\n1\n",
          {{"haut", "N_dessous 1 2 3 4\n"}, {"bas", "F_dessus 1 4\n"}});
    FichierCourbes zones(k.zone + "\nnom_mail= haut N_dessous nom_mail= bas F_dessus\nresultats\nfin_du_fichier\n");
    ControleManager ctl("CONTACT_TYPE 2");
    ContactsOuverts lc;
    kvtest::CaptureCout([&] { lc.Lecture_zone_contact(*zones.lecteur, m.c.refs); });
    m.Initialise(lc);
    kvtest::CaptureCout([&] { lc.DefElemCont(0.); });
    ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
    for (ElContact* e : lc.LesElementsDeContact())
    {
      e->Gap_t() = -1e-6;
      e->TversTdt();
    }
    lc.TdtversT();
    // x: 0.25 -> 0.75 (still on the face), 0.75 -> 1.25 (a quarter of the face past its edge)
    for (int n = 1; n <= 4; ++n)
    {
      Noeud& N = m.c.M().Noeud_LesMaille(1, n);
      Coordonnee X = *N.Coord2();
      X(1) += 0.5;
      N.Change_coord2(X);
    }
    const std::string sortie = kvtest::CaptureCout([&] { lc.Actualisation(0); });
    EXPECT_EQ(lc.Calcul_Nb_contact_actif(), k.actifs);
    EXPECT_EQ(sortie.find("perd son contact alors qu'il appuie encore") != std::string::npos, k.signale) << sortie;
  }
}

// Band widths: a slave node at position 10 and master nodes at 40 and 43, 3 degrees of
// freedom each, give half 37, total 73 and cumulated 36; no element gives 1, 1 and 0.
TEST(LesContactsStockage, LargeurDeBande)
{
  {
    LesContacts vide;
    int demi = -1, total = -1, cumule = -1;
    EXPECT_FALSE(vide.Largeur_Bande(demi, total, Nb_assemb(1), cumule));
    EXPECT_EQ(demi, 1);
    EXPECT_EQ(total, 1);
    EXPECT_EQ(cumule, 0);
  }
  DeuxCubes d;
  d.Prepare(0.99999, -0.5, "DELTAt 1.\nTEMPSFIN 1.\npara_contact\nCONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
  d.Execute();
  ASSERT_EQ(d.contacts.LesElementsDeContact().size(), 4u);
  const int cas = 1;
  ElContact* garde = nullptr;
  for (ElContact* e : d.contacts.LesElementsDeContact())
    if (garde == nullptr)
      garde = e;
    else
      e->Met_Inactif();
  // the master face holds 4 nodes: two at 40, two at 43
  const Tableau<Noeud*>& t = garde->Const_TabNoeud();
  ASSERT_EQ(t.Taille(), 5);
  t(1)->ChangePosiAssemb(10, cas);
  for (int k = 2; k <= 5; ++k) t(k)->ChangePosiAssemb(k % 2 == 0 ? 40 : 43, cas);
  for (int k = 1; k <= 5; ++k) ASSERT_EQ(t(k)->NB_ddl_actif_casAssemb(cas), 3) << k;
  int demi = 0, total = 0, cumule = 0;
  EXPECT_TRUE(d.contacts.Largeur_Bande(demi, total, Nb_assemb(cas), cumule));
  EXPECT_EQ(demi, 37);
  EXPECT_EQ(total, 73);
  EXPECT_EQ(cumule, 36);
  // one coupling per element, active or not
  EXPECT_EQ(d.contacts.ConnectionCLL().size(), 4u);
}

// The record of the manager after a calculation, read back into a manager initialised on
// the same model, writes the same text; the elements carry on from their state at t.
TEST(LesContactsReprise, EnregistrementRelu)
{
  DeuxCubes d;
  d.Prepare(0.99999, -0.5, "DELTAt 0.5\nTEMPSFIN 1.\npara_contact\nCONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
  d.Execute();
  ASSERT_EQ(d.contacts.LesElementsDeContact().size(), 4u);
  std::ostringstream s1;
  s1.precision(17);
  d.contacts.Ecri_base_info_LesContacts(s1);
  EXPECT_EQ(s1.str().rfind("\n LesContacts: taille 4  ", 0), 0u) << s1.str().substr(0, 200);

  ControleManager ctl("CONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
  LesContacts relu;
  kvtest::CaptureCout([&] { relu.Init_contact(d.c.M(), d.c.refs, &d.c.fonctions); });
  std::istringstream e(s1.str());
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
    relu.Lec_base_info_LesContacts(e, d.c.M(), &LesMaillages::Noeud_LesMaille, &LesMaillages::Element_LesMaille);
  });
  ASSERT_FALSE(r.arrete) << r.sortie;
  std::ostringstream s2;
  s2.precision(17);
  relu.Ecri_base_info_LesContacts(s2);
  EXPECT_EQ(s2.str(), s1.str());
  ASSERT_EQ(relu.LesElementsDeContact().size(), 4u);
  auto a = d.contacts.LesElementsDeContact().begin();
  for (const ElContact* b : relu.LesElementsDeContact())
  {
    EXPECT_TRUE(b->MemeOrigine(**a));
    EXPECT_EQ(b->Actif(), (*a)->Actif());
    EXPECT_EQ(const_cast<ElContact*>(b)->Gap_t(), const_cast<ElContact*>(*a)->Gap_t());
    EXPECT_EQ(b->Gaptdt(), const_cast<ElContact*>(*a)->Gap_t());
    ++a;
  }
  // a second reading replaces the elements instead of adding to them
  std::istringstream e2(s1.str());
  kvtest::CaptureCout([&] {
    relu.Lec_base_info_LesContacts(e2, d.c.M(), &LesMaillages::Noeud_LesMaille, &LesMaillages::Element_LesMaille);
  });
  EXPECT_EQ(relu.LesElementsDeContact().size(), 4u);
}

// Linear conditions (both kinds): a node released because its reaction pulled stays free
// after a restart while it lies on the face, as in the run that wrote the record; the
// record written again is the same text. A record of an older build, without the released
// nodes, still reads, and then takes the node back on the face.
TEST(LesContactsReprise, NoeudRelacheRelu)
{
  for (const int type : {1, 3})
  {
    SCOPED_TRACE("CONTACT_TYPE " + std::to_string(type));
    Modele m;
    m.Lit({{"haut", Bloc("haut", 0.25, 0.5, 1.)}, {"bas", Bloc("bas", 0., 1., 0.)}}, "domaine_esclave\n1\n");
    ControleManager ctl("CONTACT_TYPE " + std::to_string(type));
    ContactsOuverts lc;
    m.Initialise(lc);
    kvtest::CaptureCout([&] { lc.DefElemCont(0.); });
    lc.TdtversT();
    ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
    const ElContact* tire = lc.LesElementsDeContact().front();
    const int n_tire = tire->Const_Esclave()->Num_noeud();
    for (ElContact* e : lc.LesElementsDeContact()) e->Change_force(Coordonnee(0., 0., e == tire ? -1. : 1.));
    kvtest::CaptureCout([&] { EXPECT_TRUE(lc.RelachementNoeudcolle()); });
    lc.TdtversT();
    std::ostringstream s1;
    s1.precision(17);
    lc.Ecri_base_info_LesContacts(s1);
    const std::string ligne = "\n noeuds_relaches: 1  1 " + std::to_string(n_tire) + " 2 1 " +
                              std::to_string(tire->Elfront()->Num_frontiere()) + "\n";
    ASSERT_NE(s1.str().find(ligne), std::string::npos) << s1.str();
    const std::string ancien = std::string(s1.str()).erase(s1.str().find(ligne), ligne.size() - 1);
    for (const bool avec_relaches : {true, false})
    {
      SCOPED_TRACE(avec_relaches ? "record with the released nodes" : "record without them");
      ContactsOuverts relu;
      m.Initialise(relu);
      std::istringstream e(avec_relaches ? s1.str() : ancien);
      const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
        relu.Lec_base_info_LesContacts(e, m.c.M(), &LesMaillages::Noeud_LesMaille, &LesMaillages::Element_LesMaille);
      });
      ASSERT_FALSE(r.arrete) << r.sortie;
      if (avec_relaches)
      {
        std::ostringstream s2;
        s2.precision(17);
        relu.Ecri_base_info_LesContacts(s2);
        EXPECT_EQ(s2.str(), s1.str());
      }
      // the next increment, the node still on the face
      bool nouveau = false;
      kvtest::CaptureCout([&] {
        EXPECT_TRUE(relu.SuppressionDefinitiveElemInactif());
        nouveau = relu.Nouveau(0.);
      });
      EXPECT_EQ(nouveau, !avec_relaches);
      int du_noeud = 0;
      for (const ElContact* c : relu.LesElementsDeContact()) du_noeud += c->Const_Esclave()->Num_noeud() == n_tire;
      EXPECT_EQ(du_noeud, avec_relaches ? 0 : 1);
    }
  }
}

// Damaged records stop the reading with a message, before anything is sized from them.
TEST(LesContactsReprise, EnregistrementAbimeRefuse)
{
  DeuxCubes d;
  d.Prepare(0.99999, -0.5, "DELTAt 1.\nTEMPSFIN 1.\npara_contact\nCONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
  d.Execute();
  std::ostringstream s;
  s.precision(17);
  d.contacts.Ecri_base_info_LesContacts(s);
  const std::string bon = s.str();
  auto remplace = [&bon](const std::string& avant, const std::string& apres) {
    std::string t = bon;
    const std::size_t p = t.find(avant);
    EXPECT_NE(p, std::string::npos) << avant;
    if (p != std::string::npos)
      t.replace(p, avant.size(), apres);
    return t;
  };
  struct Cas
  {
    std::string texte, message;
  };
  const std::vector<Cas> cas = {
    {remplace("LesContacts: taille 4", "LesContacts: taille 400000000"), "le nombre d'elements de contact"},
    {remplace("LesContacts: taille 4", "LesContacts: taille -1"), "le nombre d'elements de contact"},
    {remplace("LesContacts:", "LesContact:"), "on attendait la chaine: LesContacts:"},
    {remplace("taille 4", "tailles 4"), "on attendait la chaine: taille"},
    {remplace("\nN_es 1 ", "\nN_es 7 "), "le maillage esclave"},
    {remplace(" El 2 1 ", " El 2 99 "), "l'element maitre"},
    {remplace("phi_theta_0= Vecteur  taille= 4", "phi_theta_0= Vecteur  taille= 4000000"), "taille lue"},
    {remplace("F_facette= Tableau :taille= 4", "F_facette= Tableau :taille= 99999999"), "taille lue"},
    {remplace("Mtdt= Coordonnee  dim= 3", "Mtdt= Coordonnee  dim= 70000"), "taille lue"},
    // cut after a keyword past the middle, where a number is awaited
    {bon.substr(0, bon.find("EnergieMeca_e_d_v", bon.size() / 2) + std::string("EnergieMeca_e_d_v ").size()),
     "erreur dans la lecture"},
  };
  ControleManager ctl("CONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.message);
    LesContacts relu;
    kvtest::CaptureCout([&] { relu.Init_contact(d.c.M(), d.c.refs, &d.c.fonctions); });
    std::istringstream e(c.texte);
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
      relu.Lec_base_info_LesContacts(e, d.c.M(), &LesMaillages::Noeud_LesMaille, &LesMaillages::Element_LesMaille);
    });
    EXPECT_TRUE(r.arrete);
    EXPECT_NE(r.sortie.find(c.message), std::string::npos) << r.sortie;
  }
}

// A glued zone whose initial gap is removed: the slave nodes above the master face are moved
// onto it at 0, t and t+dt, and the passes stop at the first one that moves nothing. Nodes
// inside the boxes (enlarged by DISTANCE_MAXI_AU_PT_PROJETE) but farther from the face than
// that distance keep their place and ask for no further pass.
TEST(LesContactsInitialisation, SuppressionDuGapDesNoeudsColles)
{
  struct Cas
  {
    double rayon;      // DISTANCE_MAXI_AU_PT_PROJETE
    double gap;        // initial height of the slave nodes above the face
    bool deplaces;     // the nodes reach the face
  };
  for (const Cas& k : {Cas{0.1, 0.02, true}, Cas{0.01, 0.01002, false}})
  {
    SCOPED_TRACE(k.rayon);
    Modele m;
    m.Lit({{"haut", Bloc("haut", 0.25, 0.5, 1. + k.gap)}, {"bas", Bloc("bas", 0., 1., 0.)}}, "domaine_esclave\n1\n",
          {{"haut", "N_dessous 1 2 3 4\n"}, {"bas", "F_dessus 1 4\n"}});
    FichierCourbes zones("glue_contact_init_gap_zero\nnom_mail= haut N_dessous nom_mail= bas F_dessus\n"
                         "resultats\nfin_du_fichier\n");
    ControleManager ctl("CONTACT_TYPE 2\nNIVEAU_COMMENTAIRE_LESCONTACTS 3\nDISTANCE_MAXI_AU_PT_PROJETE " +
                        std::to_string(k.rayon));
    ContactsOuverts lc;
    kvtest::CaptureCout([&] { lc.Lecture_zone_contact(*zones.lecteur, m.c.refs); });
    ASSERT_EQ(lc.Zones_lues().size(), 1u);
    const kvtest::ResultatArret r =
      kvtest::ExecuteJusquArret([&] { lc.Init_contact(m.c.M(), m.c.refs, &m.c.fonctions); });
    ASSERT_FALSE(r.arrete) << r.sortie;
    ASSERT_EQ(lc.Noeuds_esclaves()(1)(1).Taille(), 4);
    for (int n = 1; n <= 4; ++n)
    {
      const Noeud& N = m.c.M().Noeud_LesMaille(1, n);
      const double z = k.deplaces ? 1. : 1. + k.gap;
      EXPECT_NEAR(N.Coord0()(3), z, 1e-12) << n;
      EXPECT_NEAR(N.Coord1()(3), z, 1e-12) << n;
      EXPECT_NEAR((*N.Coord2())(3), z, 1e-12) << n;
    }
    EXPECT_NE(r.sortie.find("boucle : 1"), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find("boucle : 2") != std::string::npos, k.deplaces) << r.sortie;
    EXPECT_EQ(r.sortie.find("boucle : 3"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find(k.deplaces ? "4 suppression(s) de gap" : "pas de projection trouvee !!"), std::string::npos)
      << r.sortie;
    // the glued nodes get their elements at the first search
    kvtest::CaptureCout([&] { lc.DefElemCont(0.); });
    EXPECT_EQ(lc.LesElementsDeContact().size(), k.deplaces ? 4u : 0u);
    for (const ElContact* e : lc.LesElementsDeContact()) EXPECT_TRUE(e->Collant());
  }
}

// Mesh roles: an auto-contact count larger than the number of slave meshes stops the
// initialisation; a slave mesh in auto-contact is also the master mesh.
TEST(LesContactsInitialisation, RolesDesMaillages)
{
  Modele m;
  m.Lit({{"haut", Bloc("haut", 0.25, 0.5, 1.)}, {"bas", Bloc("bas", 0., 1., 0.)}}, "domaine_esclave\n1\n");
  ControleManager ctl("CONTACT_TYPE 2");
  {
    ContactsOuverts lc;
    lc.nb_maillages_auto_contact = 2;
    const kvtest::ResultatArret r =
      kvtest::ExecuteJusquArret([&] { lc.Init_contact(m.c.M(), m.c.refs, &m.c.fonctions); });
    EXPECT_TRUE(r.arrete);
    EXPECT_NE(r.sortie.find("incoherence dans le  nombre de maillage en auto contact"), std::string::npos);
  }
  ContactsOuverts lc;
  lc.nb_maillages_auto_contact = 1;
  m.Initialise(lc);
  EXPECT_EQ(lc.Nb_maillages_esclaves(), 1);
  EXPECT_EQ(lc.Nb_maillages_maitres(), 2);
  // the slave mesh's 8 boundary nodes; the 6 faces of each mesh as masters
  EXPECT_EQ(lc.Noeuds_esclaves()(1)(1).Taille(), 8);
  EXPECT_EQ(lc.Fronts_maitres()(1)(1).size(), 6u);
  EXPECT_EQ(lc.Fronts_maitres()(2)(1).size(), 6u);
  EXPECT_EQ(lc.Fronts_maitres()(1)(1).front().NumMail(), 1);
  EXPECT_EQ(lc.Fronts_maitres()(2)(1).front().NumMail(), 2);
}

// Comment levels given by functions of NUM_NOEUD: each contact element evaluates its own with
// its slave node's number; the manager's receives the number held by the list it is given,
// and 0 without a list.
TEST(LesContactsFonctions, NiveauxDeCommentaireParFonctions)
{
  Modele m;
  m.Lit({{"haut", Bloc("haut", 0.25, 0.5, 1. - 1e-6)}, {"bas", Bloc("bas", 0., 1., 0.)}},
        "domaine_esclave\n1\nles_fonctions_nD\n"
        "niv FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= NUM_NOEUD\n  fct= 10 + NUM_NOEUD\n"
        "fin_parametres_fonction_expression_litterale_\n");
  ASSERT_TRUE(m.c.fonctions.Existe("niv"));
  ControleManager ctl("CONTACT_TYPE 2\nNIVEAU_COMMENTAIRE_CONTACT FCT_ND_NIVEAU_COMMENTAIRE_CONTACT niv\n"
                      "NIVEAU_COMMENTAIRE_LESCONTACTS FCT_ND_NIVEAU_COMMENTAIRE_LESCONTACTS niv");
  ContactsOuverts lc;
  m.Initialise(lc);
  ASSERT_NE(lc.Fonctions_pilotage().fct_niveau_commentaire, nullptr);
  EXPECT_EQ(lc.Permet_affichage(), 10);
  List_io<TypeQuelconque> l;
  l.push_back(TypeQuelconque(NUM_NOEUD, X1, Grandeur_scalaire_entier(7.)));
  EXPECT_EQ(lc.Permet_affichage(&l), 17);
  kvtest::CaptureCout([&] { lc.DefElemCont(0.); });
  ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
  for (const ElContact* e : lc.LesElementsDeContact())
    EXPECT_EQ(e->Permet_affichage(), 10 + e->Const_Esclave()->Num_noeud());
}

// An unknown function name for a pilot function stops the initialisation.
TEST(LesContactsFonctions, FonctionInconnueArrete)
{
  Modele m;
  m.Lit({{"haut", Bloc("haut", 0.25, 0.5, 1.)}, {"bas", Bloc("bas", 0., 1., 0.)}}, "domaine_esclave\n1\n");
  ControleManager ctl("CONTACT_TYPE 2\nNIVEAU_COMMENTAIRE_CONTACT FCT_ND_NIVEAU_COMMENTAIRE_CONTACT absente");
  ContactsOuverts lc;
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { lc.Init_contact(m.c.M(), m.c.refs, &m.c.fonctions); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("absente ne correspond pas a une fonction nD existante"), std::string::npos) << r.sortie;
}

// After a calculation: the linear conditions of the kinematic types (one per active element,
// the last element's first) and their marks; the reactions taken from a residual; the
// contact quantities at the slave nodes.
TEST(LesContactsApresCalcul, ConditionsReactionsEtGrandeurs)
{
  DeuxCubes d;
  d.Prepare(0.99999, -0.5, "DELTAt 1.\nTEMPSFIN 1.\npara_contact\nCONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE 0.1");
  d.Execute();
  LesContacts& lc = d.contacts;
  ASSERT_EQ(lc.LesElementsDeContact().size(), 4u);
  const Nb_assemb cas(1);
  {
    ControleManager ctl("CONTACT_TYPE 1");
    // linear conditions in the reverse order of the list, each eliminating the slave X3
    const std::list<Condilineaire>& cl = lc.ConditionLin(cas);
    ASSERT_EQ(cl.size(), 4u);
    auto e = lc.LesElementsDeContact().rbegin();
    for (const Condilineaire& c : cl)
    {
      EXPECT_EQ(c.Noe(), (*e)->Const_Esclave());
      EXPECT_EQ(c.Tab_Enum()(1), X3);
      EXPECT_TRUE(c.Noe()->Ddl_fixe(X3));
      ++e;
    }
    lc.EffMarque();
    for (const Condilineaire& c : cl) EXPECT_FALSE(c.Noe()->Ddl_fixe(X3));

    // reactions of a kinematic type: the part along the normal of minus the residual at the
    // slave node (a frictionless condition holds nothing else), shared on the master nodes
    // by the shape functions at the contact point; it becomes the element's contact force
    Vecteur residu = d.Residu(cas);
    for (int m = 1; m <= 2; ++m)
      for (int n = 1; n <= 8; ++n)
      {
        const int p = d.N(m, n).Pointeur_assemblage(X1, cas.n);
        if (p < 1)
          continue;
        if (m == 1)
          residu(p) = 3., residu(p + 1) = -1., residu(p + 2) = 2.;
        else
          residu(p) = 1., residu(p + 1) = 0., residu(p + 2) = 0.5;
      }
    bool decolle = false;
    kvtest::CaptureCout([&] { lc.CalculReaction(residu, decolle, cas, false); });
    const Tableau<LesContacts::ReactCont>& r = lc.Reactions();
    ASSERT_EQ(r.Taille(), 4);
    auto el = lc.LesElementsDeContact().begin();
    for (int k = 1; k <= 4; ++k, ++el)
    {
      EXPECT_EQ(r(k).noeud_esclave, (*el)->Const_Esclave());
      const Coordonnee& F = r(k).force_esclave;
      EXPECT_NEAR(F(1), 0., 1e-12);
      EXPECT_NEAR(F(2), 0., 1e-12);
      EXPECT_NEAR(F(3), -2., 1e-12);
      EXPECT_EQ((*el)->Force_contact(), F);
      EXPECT_NEAR((*el)->F_N_MAX() * (*el)->F_N_MAX(), 4., 1e-12);
      EXPECT_NEAR((*el)->F_T_MAX(), 0., 1e-6);
      ASSERT_EQ(r(k).forces_maitres.Taille(), 4);
      Coordonnee somme(3);
      for (int j = 1; j <= 4; ++j)
      {
        EXPECT_NEAR(r(k).forces_maitres(j)(1), 0., 1e-12);
        EXPECT_NEAR(r(k).forces_maitres(j)(2), 0., 1e-12);
        somme += r(k).forces_maitres(j);
      }
      EXPECT_NEAR(somme(3), 2., 1e-12);
    }
    // a pulling contact force: the separation is reported
    EXPECT_TRUE(decolle);
  }

  // quantities at nodes: the contact ones of a request, in reverse order
  List_io<TypeQuelconque> offertes;
  {
    ControleManager ctl("CONTACT_TYPE 2");
    offertes = lc.ListeGrandeurs_particulieres();
  }
  ASSERT_EQ(offertes.size(), 17u);
  List_io<TypeQuelconque> demande, contact;
  for (const TypeQuelconque& q : offertes)
    if (q.EnuTypeQuelconque().EnumTQ() == FORCE_CONTACT || q.EnuTypeQuelconque().EnumTQ() == NOEUD_PROJECTILE_EN_CONTACT)
      demande.push_back(q);
  demande.push_back(TypeQuelconque(FORCE_CONTACT_T, X1, Grandeur_coordonnee{Coordonnee(3)}));
  lc.List_reduite_aux_contact(demande, contact);
  ASSERT_EQ(contact.size(), 2u);
  EXPECT_EQ(contact.front().EnuTypeQuelconque().EnumTQ(), FORCE_CONTACT);
  EXPECT_EQ(contact.back().EnuTypeQuelconque().EnumTQ(), NOEUD_PROJECTILE_EN_CONTACT);
  lc.Init_Grandeur_particuliere(true, contact);
  ElContact* inactif = lc.LesElementsDeContact().front();
  inactif->Met_Inactif();
  lc.Mise_a_jour_Pour_Grandeur_particuliere(contact);
  for (const ElContact* e : lc.LesElementsDeContact())
  {
    Noeud* S = const_cast<Noeud*>(e->Const_Esclave());
    const double projectile = S->ModifGrandeur_quelconque(TypeQuelconque_enum_etendu(NOEUD_PROJECTILE_EN_CONTACT))
                                .Grandeur_pointee()
                                ->GrandeurNumOrdre(1);
    EXPECT_EQ(projectile, e == inactif ? -0.1 : 100.);
    const TypeQuelconque::Grandeur* f =
      S->ModifGrandeur_quelconque(TypeQuelconque_enum_etendu(FORCE_CONTACT)).Grandeur_pointee();
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(f->GrandeurNumOrdre(c), e == inactif ? 0. : e->Force_contact()(c)) << c;
  }
}

// A copy of the manager lists its own elements.
TEST(LesContactsApresCalcul, CopieSurSesPropresElements)
{
  Modele m;
  m.Lit({{"haut", Bloc("haut", 0.25, 0.5, 1. - 1e-6)}, {"bas", Bloc("bas", 0., 1., 0.)}}, "domaine_esclave\n1\n");
  ControleManager ctl("CONTACT_TYPE 2");
  ContactsOuverts lc;
  m.Initialise(lc);
  kvtest::CaptureCout([&] { lc.DefElemCont(0.); });
  const ContactsOuverts copie(lc);
  ASSERT_EQ(copie.LesElementsDeContact().size(), 4u);
  EXPECT_EQ(Signature(copie), Signature(lc));
  EXPECT_EQ(copie.Nb_listes(), 4u);
  auto a = copie.LesElementsDeContact().begin();
  for (const ElContact* e : lc.LesElementsDeContact()) EXPECT_NE(*a++, e);
  for (const auto& it : copie.contacts_nouveaux)
  {
    bool trouve = false;
    for (const ElContact* e : copie.LesElementsDeContact()) trouve = trouve || &*it == e;
    EXPECT_TRUE(trouve);
  }
}
