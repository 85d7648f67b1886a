// What the mixture law shows: its template (read back as a law), its display, the
// quantities it offers to output, its equivalent moduli, the assignment of its records.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "GabaritConsole.h"
#include "MelangeEssai.h"
#include "RepertoireTemporaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur3HH.h"

using meltest::MelangeLu;
using meltest::PointMel;

// The template the law prints for the user is fed back to the law's own reader, so an example that
// no longer matches the syntax fails here.
TEST(LoiDesMelangesEnSigmaSorties, GabaritRelu)
{
  thermotest::Probleme pb;
  RepertoireTemporaire rep;
  // "o" asks for the standard template and any other answer for the exhaustive one; "x" stands for
  // the latter. Only the exhaustive one shows the second form of the data.
  for (const char* r : {"o", "x"})
  {
    SCOPED_TRACE(r);
    LoiDesMelangesEnSigma loi;
    const GabaritConsole g = Execute_gabarit(std::string(r) + "\n", [&](UtilLecture& l) { loi.Info_commande_LoisDeComp(l); });
    EXPECT_NE(g.console.find("\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? "),
              std::string::npos);
    EXPECT_NE(g.fichier.find("\n# .......  loi de comportement LoiDesMelangesEnSigma ........"), std::string::npos);
    EXPECT_EQ(g.fichier.find("\n#  $$$ === second type possible de mise en donnees ===$$$ ") != std::string::npos,
              std::string(r) == "x");
    // the records of the first example, comments left out, make a law
    std::istringstream lignes(g.fichier.substr(g.fichier.find("\n      grandeur_proportion=")));
    std::string bloc, l;
    while (std::getline(lignes, l))
    {
      // The npos test has to come first: on a blank line there is no character to index, and the
      // second operand would otherwise use npos as a position.
      if (l.find_first_not_of(' ') == std::string::npos || l[l.find_first_not_of(' ')] == '#')
        continue;
      bloc += l + "\n";
      // The closing keyword is kept in the block and ends the copy, so further examples in the
      // exhaustive template are left out.
      if (l.find("fin_liste_lois_elementaires") != std::string::npos)
        break;
    }
    MelangeLu m(bloc);
    m.Lit();
    EXPECT_EQ(m.b.Courant(), "suite_des_donnees");
    EXPECT_EQ(m.loi.Type_melange(), 2);
    EXPECT_EQ(m.loi.Grandeur_proportion(), Ddl_enum_etendu(PROP_CRISTA));
    EXPECT_EQ(m.loi.TestComplet(), 1);
  }
}

TEST(LoiDesMelangesEnSigmaSorties, Affichage)
{
  thermotest::Probleme pb;
  // type_melange is omitted on purpose: the display must then show type 1, the default.
  MelangeLu m("grandeur_proportion= def_equivalente valeur_aux_noeuds= 0 somme_pondere_etendue_\n"
              " A= 2. avec_fonction_proportion_\n fonction_prop= lin\n"
              "ISOELAS calcule_si_prop_non_nulle_\n 210000. 0.3\nISOELAS\n 70000. 0.25\n"
              "fin_liste_lois_elementaires\n");
  m.Lit();
  const std::string aff = kvtest::CaptureCout([&] { m.loi.Affiche(); });
  // Each fragment is searched for separately, so their order is not checked. A reads "2" although
  // the data give "2.", because a stream drops the trailing point.
  for (const char* t : {"\n .......  loi de comportement LoiDesMelangesEnSigma ........", "\n type de melange: 1 ",
                        "\n grandeur utiliser pour controler le melange: def_equivalente ",
                        " , venant directement du point d'integration ", " cas d'une somme ponderee etendue A= 2",
                        " courbe d'interface   courbe c_proport=f(): lin ",
                        " calcule_si_prop_non_nulle1= 1 calcule_si_prop_non_nulle2= 0 \n",
                        "\n -- partie relative aux lois internes: ",
                        "\n .......  fin de la loi de comportement LoiDesMelangesEnSigma ........"})
    EXPECT_NE(aff.find(t), std::string::npos) << t << "\n" << aff;
}

// The mixture's slots come first in each table, then those of law 1 and law 2; each law's
// weighted shares add up to the mixed stress at t.
TEST(LoiDesMelangesEnSigmaSorties, GrandeursParticulieresEtModules)
{
  thermotest::Probleme pb;
  MelangeLu m(std::string("grandeur_proportion= def_equivalente valeur_aux_noeuds= 0\n") + meltest::DEUX_ISOELAS);
  m.Lit();
  PointMel pt(m.loi);
  pt.pti().Deformation_equi()(1) = 0.3;
  pt.Proportion();
  PointHyper p(G_biais, GradientH(uniaxial, 1.01));
  Tenseur3HH sig;
  EnergieMeca energ;
  double K = 0., G = 0.;
  // The full call is used in place of SigmaH because the test also needs the energies and the
  // moduli K and G.
  m.loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                       p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, energ, EnergieMeca(), K, G,
                       p.ex_expli);
  // The quantities read further down are those at t, so the computed step must first be moved
  // there.
  pt.Save().TdtversT();
  // the moduli: p K1 + (1 - p) K2, and the same for the bulk modulus given by the record
  const double K1 = 210000. / (3. * (1. - 2. * 0.3)), K2 = 70000. / (3. * (1. - 2. * 0.25));
  EXPECT_NEAR(K, 0.3 * K1 + 0.7 * K2, 1e-9 * K1);
  EXPECT_NEAR(m.loi.Module_young_equivalent(TEMPS_tdt, *pt.noeuds.def, pt.save.get()), 0.3 * 210000. + 0.7 * 70000.,
              1e-9);
  EXPECT_NEAR(m.loi.Module_compressibilite_equivalent(TEMPS_tdt, *pt.noeuds.def, pt.save.get()), 0.3 * K1 + 0.7 * K2,
              1e-9 * K1);
  EXPECT_TRUE(m.loi.Compressibilite_equivalente_connue());
  // energies weighted into the mixture's
  const auto& e = pt.Save().l_energ_t;
  // The stored energies of the laws are unweighted, so the proportions are applied here. The added
  // 1e-300 keeps the tolerance above zero even for a zero energy.
  EXPECT_NEAR(energ.EnergieElastique(), 0.3 * e.front().EnergieElastique() + 0.7 * e.back().EnergieElastique(),
              1e-12 * std::fabs(energ.EnergieElastique()) + 1e-300);

  List_io<TypeQuelconque> liste;
  m.loi.ListeGrandeurs_particulieres(true, liste);
  // One counter per listed quantity, all starting at zero. The list must be built first, since it
  // gives the size and the containers that Grandeur_particuliere fills.
  std::list<int> decompte(liste.size(), 0);
  m.loi.Grandeur_particuliere(true, liste, pt.save.get(), decompte);
  // The switch ignores quantities it does not know, so these flags prove that the three expected
  // ones were really in the list.
  bool prop = false, parts = false, seules = false;
  for (TypeQuelconque& q : liste)
  {
    switch (q.EnuTypeQuelconque().EnumTQ())
    {
      case PROPORTION_LOI_MELANGE:
        EXPECT_EQ(dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee())(1), 0.3);
        prop = true;
        break;
      case contrainte_individuelle_a_chaque_loi_a_t:
      {
        auto& tab = dynamic_cast<Tab_Grandeur_TenseurHH&>(*q.Grandeur_pointee());
        // Stops the test before Element(2) is read if the table has no slot for the second law;
        // numbering starts at 1.
        ASSERT_GE(tab.Taille(), 2);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(tab.Element(1).RefConteneurTenseur()(i, j) + tab.Element(2).RefConteneurTenseur()(i, j),
                        sig(i, j), 1e-9);
        parts = true;
        break;
      }
      case contrainte_individuelle_a_t_sans_proportion:
      {
        auto& tab = dynamic_cast<Tab_Grandeur_TenseurHH&>(*q.Grandeur_pointee());
        // This quantity is the stress of law 2 before weighting, so it is compared with the law's
        // own stored stress and not with its share of the mixture.
        EXPECT_EQ(tab.Element(2).RefConteneurTenseur(), *pt.Save().l_sigoHH_t.back());
        seules = true;
        break;
      }
      default: break;
    }
  }
  EXPECT_TRUE(prop && parts && seules);
}

TEST(LoiDesMelangesEnSigmaSorties, AffectationDesConteneurs)
{
  thermotest::Probleme pb;
  MelangeLu m(std::string("grandeur_proportion= def_equivalente type_melange= 2 valeur_aux_noeuds= 0\n") +
              meltest::DEUX_ISOELAS);
  m.Lit();
  PointMel pt(m.loi);
  // At 0.6 both laws have a weight above zero, 0.6 and 0.4, so both contribute to the mixed
  // stress.
  pt.pti().Deformation_equi()(1) = 0.6;
  pt.Proportion();
  PointHyper p(G_biais, GradientH(equibiaxial, 1.01));
  Tenseur3HH sig;
  SigmaH(m.loi, p, sig);
  pt.Save().TdtversT();
  // The target is created by the same law, so it has the same two slots as the source before the
  // assignment through the base class.
  std::unique_ptr<Loi_comp_abstraite::SaveResul> cible(m.loi.New_et_Initialise());
  *cible = *pt.save;
  auto& c = dynamic_cast<meltest::SaveMel&>(*cible);
  EXPECT_EQ(c.proportion_t, 0.6);
  auto ic = c.J_sigoHH_t.begin();
  for (TenseurHH* t : pt.Save().J_sigoHH_t)
    EXPECT_EQ(**ic++, *t);
  // a copy is independent of its source
  std::unique_ptr<Loi_comp_abstraite::SaveResul> copie(pt.save->Nevez_SaveResul());
  // Zeroing the source shows whether the copy shares its tensors: with shared pointers both would
  // now be zero and equal. The check relies on the first contribution being nonzero beforehand,
  // which the equibiaxial stretch provides.
  pt.Save().J_sigoHH_t.front()->Inita(0.);
  EXPECT_NE(*dynamic_cast<meltest::SaveMel&>(*copie).J_sigoHH_t.front(), *pt.Save().J_sigoHH_t.front());
}
