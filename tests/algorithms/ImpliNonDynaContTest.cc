// Static implicit calculation with contact: type selection, factory and copy, and whole
// calculations on one elastic hexahedron clamped on x = 0 and pulled on x = 1, with a
// contact manager that reports what the tests ask for.

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CollectionLue.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "SousTypesVides.h"
#include "algorithms/static/AlgoriNonDyna.h"
#include "algorithms/static/ImpliNonDynaCont.h"
#include "blocks/DiversStockage.h"
#include "conditions/Charge.h"
#include "conditions/DdlLim.h"
#include "conditions/LesCondLim.h"
#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/ElContact.h"
#include "contact/LesContacts.h"
#include "elements/Element.h"
#include "enums/EnumTypeCalcul.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/Noeud.h"

namespace
{
// Opens the members the tests look at.
class ContOuvert : public ImpliNonDynaCont
{
 public:
  using ImpliNonDynaCont::ImpliNonDynaCont;
  using ImpliNonDynaCont::list_incre_temps_calculer;
  using ImpliNonDynaCont::nb_reanalyses;
  using ImpliNonDynaCont::pa;
};

class StatiqueOuvert : public AlgoriNonDyna
{
 public:
  using AlgoriNonDyna::AlgoriNonDyna;
  using AlgoriNonDyna::pa;
};

// The Hooke law, failing at every tangent while *echoue is true; counts its tangents.
class LoiCommandee : public Loi_iso_elas3D
{
 public:
  const bool* echoue = nullptr;
  int tangentes = 0;
  LoiCommandee() : Loi_iso_elas3D(1000., 0.3) {}
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override
  {
    if (echoue != nullptr && *echoue)
      throw ErrNonConvergence_loiDeComportement(0);
    ++tangentes;
    Loi_iso_elas3D::Calcul_DsigmaHH_tdt(sigHH_t, DepsBB, tab_ddl, giB_t, gijBB_t, gijHH_t, giB_tdt, d_giB_tdt,
                                        giH_tdt, d_giH_tdt, epsBB_tdt, d_epsBB, delta_epsBB, gijBB_tdt, gijHH_tdt,
                                        d_gijBB_tdt, d_gijHH_tdt, jacobien_0, jacobien, d_jacobien_tdt, sigHH_tdt,
                                        d_sigHH, energ, energ_t, module_compressibilite, module_cisaillement, ex);
  }
};

// The contact manager without contact elements, counting the calls and answering the
// searches after convergence as told.
class ContactsEspion : public LesContacts
{
 public:
  std::map<std::string, int> appels;
  std::vector<int> nouveaux;       // calls of Nouveau that report new contact elements
  bool en_reanalyse = false;       // between a Nouveau that reported some and the next new increment
  std::vector<int> decollements;   // calls of CalculReaction that report a separation
  void Init_contact(LesMaillages& m, const LesReferences& r, LesFonctions_nD* f) override
  {
    ++appels["Init_contact"];
    LesContacts::Init_contact(m, r, f);
  }
  void Verification() override { ++appels["Verification"]; }
  bool DefElemCont(double) override
  {
    ++appels["DefElemCont"];
    en_reanalyse = false;
    return false;
  }
  bool Actualisation(int) override { return ++appels["Actualisation"], false; }
  bool Nouveau(double) override
  {
    const int n = ++appels["Nouveau"];
    const bool oui = std::find(nouveaux.begin(), nouveaux.end(), n) != nouveaux.end();
    en_reanalyse = en_reanalyse || oui;
    return oui;
  }
  void TdtversT() override { ++appels["TdtversT"]; }
  void TversTdt() override { ++appels["TversTdt"]; }
  void EffMarque() override { ++appels["EffMarque"]; }
  void CalculReaction(Vecteur&, bool& decolle, const Nb_assemb&, bool) override
  {
    const int n = ++appels["CalculReaction"];
    decolle = std::find(decollements.begin(), decollements.end(), n) != decollements.end();
  }
  std::list<Condilineaire>& ConditionLin(const Nb_assemb& cas) override
  {
    ++appels["ConditionLin"];
    return LesContacts::ConditionLin(cas);
  }
};

// The hexahedron clamped on x = 0, a force fx on each node of x = 1 ramped over one time
// unit, computed by the calculation of the given type.
template <class Algo>
struct CubeContact
{
  kvtest::CollectionLue c;
  LoiCommandee loi;
  Charge charge;
  LesCondLim cl;
  LesLoisDeComp lois;
  DiversStockage divers;
  std::unique_ptr<Algo> algo;
  std::string sortie;

  // apres_maillages: records between the meshes and the boundary conditions.
  void Prepare(const std::string& type, double fx, const std::string& controle,
               const std::string& apres_maillages = "")
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    RepertoireTemporaire::Ecrire("cube.lis", "N_x0 1 3 5 7\nN_x1 2 4 6 8\n");
    c.Lit("< cube.kor\n< cube.lis\n" + apres_maillages + "blocages\nN_x0 UX UY UZ\ncharges\nN_x1 PONCTUELLE " +
          std::to_string(fx) + " 0. 0.\ntypecharge\nTYPE1 1.\n" + type + "\ncontrole\n" + controle +
          "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] {
      c.lec->NouvelleDonnee();
      {
        DdlLim d;
        d.Lecture(*c.lec);
        cl.Ajout_blocage(d);
      }
      c.lec->NouvelleDonnee();  // charges
      c.lec->NouvelleDonnee();
      {
        BlocCharge<BlocDdlLim<BlocForces> > b;
        b.Lecture(*c.lec);
        Tableau<BlocCharge<BlocDdlLim<BlocForces> > >& t = charge.TabPonctuel();
        t.Change_taille(1);
        t(1) = b;
      }
      c.lec->NouvelleDonnee();  // typecharge
      charge.Lecture2(*c.lec, c.courbes, c.fonctions);
      algo = std::make_unique<Algo>(true, kSansSousType, kSansFlag, *c.lec);
      algo->pa.Lecture_paraAlgoControle(*c.lec);
    });
    c.M().Element_LesMaille(1, 1).DefLoi(&loi);
    cl.IntroductionDonnees(c.mails.get(), &c.refs, &c.courbes, &c.fonctions);
  }
  kvtest::ResultatArret Lance(LesContacts* contacts)
  {
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
      algo->Execution(&c.para, c.mails.get(), &c.refs, &c.courbes, &c.fonctions, nullptr, &lois, &divers, &charge,
                      &cl, contacts, nullptr);
    });
    sortie = r.sortie;
    return r;
  }
  // Displacement of the nodes at t (node by node).
  std::vector<double> Deplacement()
  {
    std::vector<double> u;
    for (int n = 1; n <= 8; ++n)
    {
      const Noeud& no = c.M().Noeud_LesMaille(1, n);
      for (int k = 1; k <= 3; ++k) u.push_back(no.Coord1()(k) - no.Coord0()(k));
    }
    return u;
  }
};

std::size_t Occurrences(const std::string& s, const std::string& motif)
{
  std::size_t n = 0;
  for (std::size_t p = s.find(motif); p != std::string::npos; p = s.find(motif, p + 1)) ++n;
  return n;
}

// The displacements of the plain static calculation on the same cube and schedule.
std::vector<double> DeplacementStatique(const std::string& controle)
{
  CubeContact<StatiqueOuvert> cube;
  cube.Prepare("non_dynamique", 0.01, controle);
  const kvtest::ResultatArret r = cube.Lance(nullptr);
  EXPECT_FALSE(r.arrete) << r.sortie;
  return cube.Deplacement();
}

void ExpectProches(const std::vector<double>& u, const std::vector<double>& v, double tolerance)
{
  ASSERT_EQ(u.size(), v.size());
  double vmax = 0.;
  for (double x : v) vmax = std::max(vmax, std::fabs(x));
  ASSERT_GT(vmax, 1e-6);
  for (std::size_t i = 0; i < u.size(); ++i) EXPECT_NEAR(u[i], v[i], tolerance * vmax) << "i=" << i;
}

const std::string kControle = "DELTAt 0.5\nTEMPSFIN 1.";
const std::string kEsclave = "domaine_esclave\n1\n";

// ------------------------------------------------------------------ type, factory, copy

TEST(ImpliNonDynaContType, LeMotDuTypeChoisitLeCalcul)
{
  struct Cas
  {
    const char* record;
    EnumTypeCalcul type;
  };
  // the reader tests non_dynamique first: the printed name selects the plain calculation
  const Cas cas[] = {{"non_dyna_contact", non_dynamique_avec_contact},
                     {"non_dynamique_avec_contact", non_dynamique},
                     {"non_dynamique", non_dynamique}};
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.record);
    Calcul c;
    c.Prepare(std::string(k.record) + "\nfin_du_fichier\n");
    EnumTypeCalcul type = aucun_TYPE_de_CALCUL;
    bool avec = false;
    std::list<EnumSousTypeCalcul> sous_types;
    std::list<bool> actifs;
    kvtest::CaptureCout([&] { LectureTypeCalcul(*c.lec, type, avec, sous_types, actifs); });
    EXPECT_EQ(type, k.type);
  }
}

TEST(ImpliNonDynaContType, FabriqueCopieEtCopieRefusee)
{
  Calcul c;
  RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
  c.Prepare("non_dyna_contact\nresultats\nfin_du_fichier\n");
  std::unique_ptr<Algori> a;
  kvtest::CaptureCout(
      [&] { a.reset(Algori::New_Agori(non_dynamique_avec_contact, true, kSansSousType, kSansFlag, *c.lec)); });
  ASSERT_NE(dynamic_cast<ImpliNonDynaCont*>(a.get()), nullptr);
  EXPECT_EQ(a->TypeDeCalcul(), non_dynamique_avec_contact);
  std::unique_ptr<Algori> copie(a->New_idem(a.get()));
  ASSERT_NE(dynamic_cast<ImpliNonDynaCont*>(copie.get()), nullptr);
  // no parameter of its own in the restart file
  std::ostringstream s;
  a->Ecrit_Base_info_Parametre(s, 1);
  EXPECT_TRUE(s.str().empty());

  Calcul c2;
  c2.Prepare("non_dynamique\nresultats\nfin_du_fichier\n");
  std::unique_ptr<Algori> statique;
  kvtest::CaptureCout([&] { statique.reset(Algori::New_Agori(non_dynamique, true, kSansSousType, kSansFlag, *c2.lec)); });
  KV_EXPECT_STOP(delete a->New_idem(statique.get()),
                 "\n *** erreur lors de la creation par copie d'un algo NON_DYNA_CONT "
                 " l'algo passe en parametre est en fait : non_dynamique arret !! ");
  KV_EXPECT_STOP(a->MiseAJourAlgo(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr),
                 "\n MiseAJourAlgo(.. pas encore operationnelle ");
}

// ------------------------------------------------------------------ calculations

// Without contact the calculation gives the plain static answer, increment by increment.
TEST(ImpliNonDynaContCalcul, SansContactDonneLaReponseDuCalculStatique)
{
  const std::vector<double> u_statique = DeplacementStatique(kControle);
  CubeContact<ContOuvert> cube;
  cube.Prepare("non_dynamique_avec_contact", 0.01, kControle);
  const kvtest::ResultatArret r = cube.Lance(nullptr);
  ASSERT_FALSE(r.arrete) << r.sortie;
  EXPECT_EQ(cube.algo->Num_increment(), 2);
  ExpectProches(cube.Deplacement(), u_statique, 1e-4);
  EXPECT_EQ(Occurrences(r.sortie, "\nINCREMENT DE CHARGE : "), 2u) << r.sortie;
  EXPECT_EQ(Occurrences(r.sortie, "re-analyse du contact"), 0u);
}

// New contacts found after the convergence of each increment: the increment is computed
// again, not committed before a converged pass finds none, the last one included.
TEST(ImpliNonDynaContCalcul, UnIncrementAvecDeNouveauxContactsEstRefaitAvantDEtreValide)
{
  const std::vector<double> u_statique = DeplacementStatique(kControle);
  for (int type : {1, 2})
  {
    SCOPED_TRACE("CONTACT_TYPE " + std::to_string(type));
    CubeContact<ContOuvert> cube;
    cube.Prepare("non_dynamique_avec_contact", 0.01, kControle + "\npara_contact\nCONTACT_TYPE " + std::to_string(type),
                 kEsclave);
    ContactsEspion contacts;
    contacts.nouveaux = {1, 2, 4};  // twice after increment 1, once after increment 2
    const kvtest::ResultatArret r = cube.Lance(&contacts);
    ASSERT_FALSE(r.arrete) << r.sortie;
    EXPECT_EQ(Occurrences(r.sortie, "\n ....... re-analyse du contact ........ "), 3u) << r.sortie;
    EXPECT_EQ(Occurrences(r.sortie, "\n ....... re-analyse du contact ........ \nINCREMENT DE CHARGE : 1 "), 2u);
    EXPECT_EQ(cube.algo->Num_increment(), 2);
    std::map<std::string, int>& n = contacts.appels;
    EXPECT_EQ(n["Nouveau"], 5);
    EXPECT_EQ(n["TdtversT"], 2);  // one commit per increment
    EXPECT_EQ(n["DefElemCont"], 3);  // at the set-up and at each new increment
    EXPECT_EQ(n["TversTdt"], 0);
    EXPECT_EQ(n["ConditionLin"] > 0, type == 1);
    ASSERT_EQ(cube.algo->list_incre_temps_calculer.size(), 3u);  // two commits and the end
    EXPECT_NEAR(cube.algo->list_incre_temps_calculer.front().deux, 1., 1e-12);
    ExpectProches(cube.Deplacement(), u_statique, 1e-4);
  }
}

// A separation reported by the contact reactions keeps the iteration from converging: one
// more iteration per separation.
TEST(ImpliNonDynaContCalcul, UnDecollementEmpecheLaConvergenceDeSonIteration)
{
  const std::string controle = "DELTAt 1.\nTEMPSFIN 1.\npara_contact\nCONTACT_TYPE 2";
  int reactions_sans = 0;
  {
    CubeContact<ContOuvert> cube;
    cube.Prepare("non_dynamique_avec_contact", 0.01, controle, kEsclave);
    ContactsEspion contacts;
    ASSERT_FALSE(cube.Lance(&contacts).arrete) << cube.sortie;
    reactions_sans = contacts.appels["CalculReaction"];
  }
  CubeContact<ContOuvert> cube;
  cube.Prepare("non_dynamique_avec_contact", 0.01, controle, kEsclave);
  ContactsEspion contacts;
  // the iteration that would have converged reports a separation
  contacts.decollements = {reactions_sans};
  const kvtest::ResultatArret r = cube.Lance(&contacts);
  ASSERT_FALSE(r.arrete) << r.sortie;
  EXPECT_EQ(contacts.appels["CalculReaction"], reactions_sans + 1);
  EXPECT_EQ(cube.algo->Num_increment(), 1);
}

// A failed re-analysis goes back to the state at t, which no longer holds the imposed values
// of t+dt: it is a failed increment at once, whatever the tries left, and the step control
// reduces the step.
TEST(ImpliNonDynaContCalcul, UneReanalyseEnEchecEstUnIncrementEnEchec)
{
  CubeContact<ContOuvert> cube;
  cube.Prepare("non_dynamique_avec_contact", 0.01, kControle + "\nMAX_ESSAI_INCRE 6\npara_contact\nCONTACT_TYPE 2", kEsclave);
  ContactsEspion contacts;
  contacts.nouveaux = {1};  // after the first convergence
  cube.loi.echoue = &contacts.en_reanalyse;
  const kvtest::ResultatArret r = cube.Lance(&contacts);
  ASSERT_FALSE(r.arrete) << r.sortie;
  EXPECT_EQ(Occurrences(r.sortie, "re-analyse du contact"), 1u) << r.sortie;
  EXPECT_EQ(contacts.appels["TversTdt"], 1);
  // the first committed increment is a reduced step of the first one
  ASSERT_GE(cube.algo->list_incre_temps_calculer.size(), 2u);
  const Entier_et_Double& premier = cube.algo->list_incre_temps_calculer.back();
  EXPECT_EQ(premier.un, 1);
  EXPECT_GT(premier.deux, 0.);
  EXPECT_LT(premier.deux, 0.5 - 1e-9);
  EXPECT_NEAR(cube.algo->list_incre_temps_calculer.front().deux, 1., 1e-12) << r.sortie;
}

// A contact element that fails while told to and otherwise gives nothing to assemble.
class ElementContactCommande : public ElContact
{
 public:
  ElementContactCommande(const Front* f, const Noeud* n, Fct_nD_contact& fct) : ElContact(f, n, fct) {}
  int echecs_a_venir = 0;
  ResRaid SM_K_charge_contact() override
  {
    if (echecs_a_venir > 0)
    {
      --echecs_a_venir;
      throw ErrNonConvergence_loiDeComportement(0);
    }
    return ResRaid();
  }
};

// The manager holding that element only, the rest of the contact doing nothing.
class ContactsAvecUnElement : public LesContacts
{
 public:
  ElementContactCommande* element = nullptr;
  bool DefElemCont(double) override
  {
    if (listContact.empty())
      listContact.push_back(element);
    return false;
  }
  bool Actualisation(int) override { return false; }
  bool Nouveau(double) override { return false; }
  void TdtversT() override {}
  void TversTdt() override {}
  void CalculReaction(Vecteur&, bool& decolle, const Nb_assemb&, bool) override { decolle = false; }
};

// A contact element that fails in the first pass: the pass is a failed one, and the step
// control computes the increment again with a smaller step.
TEST(ImpliNonDynaContCalcul, UnEchecDUnElementDeContactFaitEchouerLIncrement)
{
  CubeContact<ContOuvert> cube;
  cube.Prepare("non_dynamique_avec_contact", 0.01, kControle + "\npara_contact\nCONTACT_TYPE 2", kEsclave);
  Element& e = cube.c.M().Element_LesMaille(1, 1);
  ElFrontiere* face = e.Frontiere_surfacique(1, true);
  ASSERT_NE(face, nullptr);
  const Front f(*face, &e, 1);
  ElContact::Fct_nD_contact fct;
  ElementContactCommande el(&f, &cube.c.M().Noeud_LesMaille(1, 2), fct);
  el.echecs_a_venir = 1;
  ContactsAvecUnElement contacts;
  contacts.element = &el;
  const kvtest::ResultatArret r = cube.Lance(&contacts);
  ASSERT_FALSE(r.arrete) << r.sortie;
  EXPECT_EQ(el.echecs_a_venir, 0);
  ASSERT_GE(cube.algo->list_incre_temps_calculer.size(), 2u);
  const Entier_et_Double& premier = cube.algo->list_incre_temps_calculer.back();
  EXPECT_EQ(premier.un, 1);
  EXPECT_LT(premier.deux, 0.5 - 1e-9) << r.sortie;
  EXPECT_NEAR(cube.algo->list_incre_temps_calculer.front().deux, 1., 1e-12);
}

TEST(ImpliNonDynaContCalcul, UnTypeDeContactSansMaillageEsclaveArreteLeCalcul)
{
  CubeContact<ContOuvert> cube;
  cube.Prepare("non_dynamique_avec_contact", 0.01, "DELTAt 1.\nTEMPSFIN 1.\npara_contact\nCONTACT_TYPE 1");
  ContactsEspion contacts;
  const kvtest::ResultatArret r = cube.Lance(&contacts);
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\n *** erreur: il n'y a pas de maillage disponible pour le contact "
                          " la definition d'un type contact possible est donc incoherente "
                          " revoir la mise en donnees !! "),
            std::string::npos)
      << r.sortie;
}
}  // namespace
