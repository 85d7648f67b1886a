// Reading of the mixture law: both forms, the reading errors with their messages, the
// restart records of the law and of its point record read back and written again
// identical, and a restarted law that derives its data from its internal laws and computes.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "MelangeEssai.h"
#include "enums/Enum_categorie_loi_comp.h"
#include "nodes/LesReferences.h"
#include "tensors/ordre2/Tenseur3HH.h"

using meltest::MelangeLu;
using meltest::PointMel;
using meltest::Record;

// Each case feeds one malformed command block to a fresh law and must raise ErrNouvelleDonnee. The
// text captured meanwhile must hold both the explanation stored with the case and the tag found at
// the same rank in a second table.
TEST(LoiDesMelangesEnSigmaLecture, ErreursDeLecture)
{
  thermotest::Probleme pb;
  struct Cas
  {
    std::string bloc;
    const char* message;
  };
  const std::string deux = meltest::DEUX_ISOELAS;
  // Blocks that end with deux carry two valid internal laws, so the only thing wrong is the text
  // before them. The cases about the internal laws write their own list, for example three ISOELAS
  // for "plus de deux lois internes".
  const Cas cas[] = {
      {"grandeur= TEMP\n" + deux,
       "\n erreur en lecture de la loi des melanges en sigma, on attendait le mot cle grandeur_proportion=   et un "
       "identificateur de grandeur, ou les_grandeurs_de_controle_=  alors que l'on a lue: grandeur="},
      {"grandeur_proportion= TEMP type_melange= 3\n" + deux,
       "\n erreur en lecture du type de melange , il doit etre egale a 1 ou 2 alors que l'on a lu 3"},
      {"grandeur_proportion= TEMP xtype_melange= 1\n" + deux,
       "\n erreur en lecture de la loi des melanges en sigma, on attendait le mot cle type_melange= alors que l'on "
       "a lue xtype_melange="},
      {"grandeur_proportion= def_equivalente valeur_aux_noeuds= 1\n" + deux,
       "\n erreur en lecture de la loi des melanges en sigma, dans le cas d'une proportion en fonction de grandeur "
       "aux noeuds  pour l'instant seul les ddl de base sont autorises "},
      {"grandeur_proportion= TEMP somme_pondere_etendue_\n B= 2.\n" + deux,
       "\n erreur en lecture du mot cle A=  on attendait la chaine : A= et on a lue B="},
      {"grandeur_proportion= TEMP\nISOELAS\n 210000. 0.3\nfin_liste_lois_elementaires\n",
       "\n erreur en lecture de la loi des melanges en sigma, vous n'avez pas defini deux lois internes !"},
      {"grandeur_proportion= TEMP\nISOELAS\n 210000. 0.3\n" + deux,
       "\n erreur en lecture de la loi des melanges en sigma, vous avez defini plus de deux lois internes !"},
      {"grandeur_proportion= TEMP\nISOELAS\n 210000. 0.3\nISOELAS1D\n 210000. 0.3\nfin_liste_lois_elementaires\n",
       "\n la loi lue: ISOELAS1D n'a pas la meme dimension que la premier loi lue"},
      {"grandeur_proportion= TEMP\nISOELAS autre_mode_ calcule_si_prop_non_nulle_\n 210000. 0.3\n"
       "ISOELAS\n 70000. 0.25\nfin_liste_lois_elementaires\n",
       "\n le mot cle lue: autre_mode_ devrait etre soit calcule_si_prop_non_nulle_ ou soit "
       "demarre_a_prop_non_nulle_puis_strictement_decroissante_ "},
      // the second form: a word that is no quantity, a list without its closing keyword
      {"les_grandeurs_de_controle_= TEMPS pas_une_grandeur fin_grandeurs_\ndeb_fonct_= demi fin_fonct_\n" + deux,
       "\n erreur en lecture, le type de grandeur lupas_une_grandeur n'est pas acceptable  "
       "\n LoiDesMelangesEnSigma::LectureDonneesParticulieres (..."},
      {"les_grandeurs_de_controle_= TEMPS def_equivalente\ndeb_fonct_= demi lin AuPti_ fin_fonct_\n" + deux,
       "\n erreur en lecture, la liste des grandeurs de controle se termine sans le mot cle fin_grandeurs_ "
       "\n LoiDesMelangesEnSigma::LectureDonneesParticulieres (..."},
  };
  // Parallel to cas: entry n belongs to case n, eleven of each. A case added or moved in one table
  // must be added or moved in the other, or the checks pair a message with the wrong tag.
  const char* const tags[] = {"**erreur1 ", "**erreur12 ", "**erreur11 ", "**erreur14 ", "**erreur16 ",
                              "**erreur4 ", "**erreur3 ", "**erreur2 lecture  LoiDesMelangesEnSigma",
                              "**erreur LoiDesMelangesEnSigma", "**erreur05**", "**erreur05**"};
  int n = 0;
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    // A new law and a new reader per case, because the exception leaves the reading half done and
    // nothing of it may reach the next case.
    MelangeLu m(c.bloc);
    std::string sortie;
    // The reading method is called directly here, not through Lit(), so that the exception type
    // itself is checked and the printed text lands in sortie.
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>([&] { m.loi.LectureDonneesParticulieres(m.b.lecteur(), m.b.courbes, m.b.fonctions); }, &sortie));
    EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
    EXPECT_NE(sortie.find(tags[n]), std::string::npos) << sortie;
    // The checks above are EXPECT, not ASSERT, so a failing case still reaches this increment and
    // the later cases keep their own tag.
    ++n;
  }
}

TEST(LoiDesMelangesEnSigmaLecture, PremiereFormeComplete)
{
  thermotest::Probleme pb;
  // Every option of the first form appears at once, in the order the reader takes them: quantity,
  // type, origin, coefficient A, function, then one optional keyword after each internal law's
  // name.
  MelangeLu m("grandeur_proportion= def_equivalente type_melange= 2 valeur_aux_noeuds= 0 somme_pondere_etendue_\n"
              " A= 2. avec_fonction_proportion_\n fonction_prop= lin\n"
              "ISOELAS calcule_si_prop_non_nulle_\n 210000. 0.3\n"
              "ISOELAS demarre_a_prop_non_nulle_puis_strictement_decroissante_\n 70000. 0.25\n"
              "fin_liste_lois_elementaires\n");
  EXPECT_EQ(m.Lit(), "");
  // The reader must stop on the first word after the law. One word too many or too few would shift
  // all the data that follow in a command file.
  EXPECT_EQ(m.b.Courant(), "suite_des_donnees");
  EXPECT_EQ(m.loi.Type_melange(), 2);
  EXPECT_FALSE(m.loi.Valeur_aux_noeuds());
  EXPECT_EQ(m.loi.Grandeur_proportion(), Ddl_enum_etendu("def_equivalente"));
  EXPECT_EQ(m.loi.Coef_A(), 2.);
  EXPECT_EQ(m.loi.C_proport(), m.b.courbes.Trouve("lin"));
  ASSERT_EQ(m.loi.Calcule_si_prop_non_nulle().Taille(), 2);
  // One code per internal law, in reading order: calcule_si_prop_non_nulle_ gives 1 and the
  // strictly decreasing keyword gives 2. A law without a keyword gets 0, as the display test
  // shows.
  EXPECT_EQ(m.loi.Calcule_si_prop_non_nulle()(1), 1);
  EXPECT_EQ(m.loi.Calcule_si_prop_non_nulle()(2), 2);
  EXPECT_EQ(m.loi.Id_categorie(), CAT_MECANIQUE);
  EXPECT_EQ(m.loi.TestComplet(), 1);
  // mode 2 forbids the proportion to rise
  PointMel pt(m.loi);
  EXPECT_EQ(pt.Save().type_evol_prop, 1);
  pt.pti().Deformation_equi()(1) = 0.1;
  pt.Proportion();
  const double p1 = pt.Save().proportion;
  // The control quantity doubles from 0.1 to 0.2, yet the proportion must stay exactly p1: the
  // value already reached acts as a ceiling for the next evaluation.
  pt.pti().Deformation_equi()(1) = 0.2;
  pt.Proportion();
  EXPECT_EQ(pt.Save().proportion, p1);
}

// The restart record of the law read back gives the same record; the restarted law has
// the dimension, category and thermal dependence of its internal laws and computes as
// the law read from the command file.
TEST(LoiDesMelangesEnSigmaLecture, RepriseDeLaLoi)
{
  thermotest::Probleme pb;
  // The first block writes its curves in place and uses one control quantity. The second refers to
  // functions by name and uses the list of control quantities, so both forms go through the
  // restart.
  const std::string blocs[] = {
      std::string("grandeur_proportion= def_equivalente type_melange= 2 valeur_aux_noeuds= 0"
                  " avec_fonction_proportion_\n fonction_prop= COURBEPOLYNOMIALE\n debut_coef= 0.25 2. fin_coef\n"
                  "ISOELAS\n 210000. 0.3\nISOELAS calcule_si_prop_non_nulle_\n thermo_dependant_ COURBEPOLYNOMIALE\n"
                  " debut_coef= 50000. 2. fin_coef 0.2\nfin_liste_lois_elementaires\n"),
      std::string("les_grandeurs_de_controle_= TEMPS def_equivalente fin_grandeurs_\n"
                  "deb_fonct_= demi lin AuPti_ fin_fonct_\ntype_melange= 2\n") +
          meltest::DEUX_ISOELAS,
  };
  for (const std::string& bloc : blocs)
  {
    SCOPED_TRACE(bloc);
    MelangeLu m(bloc);
    // The loop variable is a reference, so comparing addresses tells which block is running. With
    // a copy in the loop the comparison would be false for both blocks.
    m.Lit();
    // a thermo-dependent internal law makes the mixture thermo-dependent
    EXPECT_EQ(m.loi.ThermoDependante(), &bloc == &blocs[0]);
    LesReferences refs;
    // Case 1 is the full record, able to rebuild an empty law; case 2 is checked on a law that
    // already has its structure.
    for (int cas : {1, 2})
    {
      SCOPED_TRACE(cas);
      const std::string record = Record(m.loi, cas);
      LoiDesMelangesEnSigma relue;
      if (cas == 2)  // the other cases carry only the internal laws' records
      {
        // A default-built law has no internal laws to receive a case 2 record, so the case 1
        // record is read first to create them.
        std::istringstream e1(Record(m.loi, 1));
        relue.Lecture_base_info_loi(e1, 1, refs, m.b.courbes, m.b.fonctions);
      }
      std::istringstream ent(record);
      relue.Lecture_base_info_loi(ent, cas, refs, m.b.courbes, m.b.fonctions);
      // Comparing the written text covers whatever the record holds, including data that has no
      // accessor. The checks after it cover what the law must derive from its internal laws.
      EXPECT_EQ(Record(relue, cas), record);
      EXPECT_EQ(relue.Dimension_loi(), m.loi.Dimension_loi());
      EXPECT_EQ(relue.Id_categorie(), m.loi.Id_categorie());
      EXPECT_EQ(relue.ThermoDependante(), m.loi.ThermoDependante());
      EXPECT_EQ(relue.Type_melange(), m.loi.Type_melange());
      EXPECT_EQ(relue.TestComplet(), 1);
      // the restarted law computes as the one read
      PointMel pa(m.loi), pb2(relue);
      for (PointMel* pt : {&pa, &pb2})
      {
        pt->pti().Deformation_equi()(1) = 0.1;
        pt->Proportion();
      }
      EXPECT_EQ(pa.Save().proportion, pb2.Save().proportion);
      PointHyper p(G_biais, GradientH(uniaxial, 1.01));
      Tenseur3HH s_a, s_b;
      // A law computes with the point record it was last given, so the record must be handed over
      // before SigmaH. Its proportion was set by the loop above.
      m.loi.IndiqueSaveResult(pa.save.get());
      SigmaH(m.loi, p, s_a);
      relue.IndiqueSaveResult(pb2.save.get());
      SigmaH(relue, p, s_b);
      // Equality is exact, without tolerance: both laws should hold the same numbers and run the
      // same operations on the same kinematics.
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
          EXPECT_EQ(s_a(i, j), s_b(i, j));
    }
  }
}

TEST(LoiDesMelangesEnSigmaLecture, RepriseDuPoint)
{
  thermotest::Probleme pb;
  MelangeLu m("grandeur_proportion= def_equivalente type_melange= 2 valeur_aux_noeuds= 0\n"
              "ISOELAS\n 210000. 0.3\n"
              "ISOELAS demarre_a_prop_non_nulle_puis_strictement_decroissante_sur_chaque_incre_\n 70000. 0.25\n"
              "fin_liste_lois_elementaires\n");
  m.Lit();
  PointMel pt(m.loi);
  EXPECT_EQ(pt.Save().type_evol_prop, 2);
  // No curve is given, so the proportion is the control quantity itself, 0.35. The stress
  // computation that follows fills the slots of both laws, and TdtversT then makes these values
  // the ones at t.
  pt.pti().Deformation_equi()(1) = 0.35;
  pt.Proportion();
  PointHyper p(G_biais, GradientH(cisaillement, 0.01));
  Tenseur3HH sig;
  SigmaH(m.loi, p, sig);
  pt.Save().TdtversT();
  // the limit restarts at the new increment
  EXPECT_EQ(pt.Save().proportion, 1.);
  // The 0.35 reached during the step is kept as the value at t, while the current value goes back
  // to 1, the largest proportion, from which it may only decrease again.
  EXPECT_EQ(pt.Save().proportion_t, 0.35);
  for (int cas : {1, 2})
  {
    SCOPED_TRACE(cas);
    std::ostringstream s;
    // Seventeen significant digits are enough to read a double back unchanged. With the default
    // six, the stresses compared below would come back rounded.
    s.precision(17);
    pt.Save().Ecriture_base_info(s, cas);
    EXPECT_EQ(s.str().find("\n S_R_LoiMeSig  "), 0u);
    // The evolution mode is written in case 1 only. That is why the test sets it by hand before
    // reading a case 2 record.
    EXPECT_EQ(s.str().find(" type_evol_prop= ") != std::string::npos, cas == 1);
    // The record comes from the same law, so it already has one slot per internal law before the
    // reading; the unique_ptr owns it.
    std::unique_ptr<Loi_comp_abstraite::SaveResul> lu(m.loi.New_et_Initialise());
    auto& l = dynamic_cast<meltest::SaveMel&>(*lu);
    if (cas != 1)
      l.type_evol_prop = 2;
    std::istringstream e(s.str());
    l.Lecture_base_info(e, cas);
    std::ostringstream s2;
    s2.precision(17);
    l.Ecriture_base_info(s2, cas);
    EXPECT_EQ(s2.str(), s.str());
    EXPECT_EQ(l.proportion_t, 0.35);
    EXPECT_EQ(l.proportion, 1.);
    // each law's own stress and contribution in its own slot
    auto i1 = pt.Save().J_sigoHH_t.begin(), j1 = l.J_sigoHH_t.begin();
    // The lists hold pointers, so the double dereference compares tensor values; the addresses
    // differ, since each record has its own tensors.
    EXPECT_EQ(**i1, **j1);
    EXPECT_EQ(*pt.Save().l_sigoHH_t.back(), *l.l_sigoHH_t.back());
    // After a reading, the current stress equals the stress at t, so a restarted step begins from
    // the last converged state.
    EXPECT_EQ(*l.l_sigoHH.back(), *l.l_sigoHH_t.back());
  }
  // another number of laws in the record stops the run
  std::ostringstream s;
  pt.Save().Ecriture_base_info(s, 1);
  std::string faux = s.str();
  const std::string nb = " deja_actif_sur_iter= 0 0 2 ";
  // This must stop the test when the text is absent, because replace called with npos would throw.
  // The count of laws is the last number, changed from 2 to 3.
  ASSERT_NE(faux.find(nb), std::string::npos) << faux;
  faux.replace(faux.find(nb), nb.size(), " deja_actif_sur_iter= 0 0 3 ");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> lu(m.loi.New_et_Initialise());
  std::istringstream e(faux);
  KV_EXPECT_STOP(lu->Lecture_base_info(e, 1),
                 "\n le nombre de loi definit est different de celui lu donc il y a un pb d'initialisation");
}
