// The contact manager in a static calculation: a unit cube pressed on another one through
// penalty contact elements found by the search, followed over the increments.

#include <cmath>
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
#include "contact/LesContacts.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/Noeud.h"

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

// A cube of side a, corner (x0, x0, z0); node (i, j, k) is 1 + i + 2 j + 4 k.
std::string Bloc(const std::string& nom, double x0, double a, double z0)
{
  std::ostringstream s;
  s.precision(17);
  s << "nom_maillage " << nom << "\nnoeuds\n8 NOEUDS\n";
  int num = 0;
  for (int k = 0; k <= 1; ++k)
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 1; ++i) s << ++num << " " << x0 + a * i << " " << x0 + a * j << " " << z0 + a * k << "\n";
  s << "elements\n1 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 4 3 5 6 8 7\n";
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
};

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
