// Data of the additive law: its blocks, its reading errors, its restart record and that
// of its points (a restarted law derives its dimension, category and thermo-dependence
// from its internal laws, and computes), the commit of its points, its output quantities.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "AdditiveEssai.h"
#include "GabaritConsole.h"
#include "enums/Enum_categorie_loi_comp.h"
#include "functions/courbes/Courbe1D.h"
#include "nodes/LesReferences.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"

using additest::AdditiveLue;
using additest::LoiAuPoint;
using additest::Texte;
using SaveAdd = LoiAdditiveEnSigma::SaveResul_LoiAdditiveEnSigma;

namespace {

// Declared first in each test so that it is destroyed last, after the laws and points that use the
// global parameters.
struct ParaAdd
{
  // Null when a ParaGlob already exists; creating one here only when none is present lets the
  // tests run in any order or alone.
  std::unique_ptr<ParaGlob> para{ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr};
};

// Weighted laws of every kind: a law weighted by a function of the time only, kept for
// its stress; a thermo-dependent law weighted by a registry curve and an inline one,
// kept for its tangent; the options record with its three items.
const char* const bloc_complet_add =
    " avec_fonction_de_ponderation_ type_calcul= 2 tangent_ddl_via_eps= 1\n"
    " avec_ponder_grandeur_locale_\n deb_fonct_= ft fin_fonct_\n ISOELAS sigma_seulement_\n 100. 0.3\n"
    " les_grandeur_ponderation= def_equivalente AuPti_ TEMP AuxNoeuds_ fin_grandeur_ponderation_\n"
    " deb_fonct_ponder= lin COURBEPOLYNOMIALE\n debut_coef= 2. 1. fin_coef\n fin_fonct_ponder_\n"
    " ISOELAS tangent_seulement_\n thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 200000. -100. fin_coef 0.3\n"
    " fin_liste_lois_elementaires\n";

// No options record and no keep-mode word, so this block exercises the defaults.
const char* const bloc_simple_add = " ISOELAS\n 100. 0.3\n ISOELAS\n 250. 0.3\n fin_liste_lois_elementaires\n";

// Laws are compared through the text they write: at 17 significant digits two different doubles
// give different texts, so equal records mean equal written data.
std::string RecordLoiAdd(LoiAdditiveEnSigma& loi, int cas = 1)
{
  return Texte([&](std::ostream& s) { loi.Ecriture_base_info_loi(s, cas); });
}

// Same comparison by text for the record of a point, always in case 1.
std::string RecordPointAdd(Loi_comp_abstraite::SaveResul& s)
{
  return Texte([&](std::ostream& o) { s.Ecriture_base_info(o, 1); });
}

}  // namespace

// Reads the plain block for the default settings, then the complete one for its options,
// weightings and curves, and finally checks that a duplicated law is independent of its source yet
// writes the same record.
TEST(LoiAdditiveEnSigmaDonnees, BlocsAcceptes)
{
  ParaAdd g;
  {
    AdditiveLue a(bloc_simple_add);
    a.Lit();
    // Values taken when the options record is absent: type_calcul 1 and tangent_ddl_via_eps 0.
    EXPECT_EQ(a.loi.Type_calcul(), 1);
    EXPECT_EQ(a.loi.Tangent_ddl_via_eps(), 0);
    EXPECT_FALSE(a.loi.Avec_ponderation());
    EXPECT_TRUE(a.loi.List_ponderation().empty());
    EXPECT_TRUE(a.loi.List_ponder_locale().empty());
    EXPECT_FALSE(a.loi.ThermoDependante());
    EXPECT_EQ(a.loi.Comportement_3D_CP_DP_1D(), COMP_3D);
    // The reader must stand on the line after the block: the law has consumed its own end keyword
    // and nothing more.
    EXPECT_EQ(a.Ligne(), "suite_des_donnees");
    EXPECT_EQ(a.loi.TestComplet(), 1);
  }
  AdditiveLue a(bloc_complet_add);
  a.Lit();
  EXPECT_EQ(a.Ligne(), "suite_des_donnees");
  EXPECT_EQ(a.loi.Type_calcul(), 2);
  EXPECT_EQ(a.loi.Tangent_ddl_via_eps(), 1);
  EXPECT_TRUE(a.loi.Avec_ponderation());
  EXPECT_TRUE(a.loi.ThermoDependante());
  EXPECT_EQ(a.loi.Dimension_loi(), 3);
  // The size is asserted before indexing, since a shorter list would make the next accesses
  // undefined.
  ASSERT_EQ(a.loi.List_completude_calcul().size(), 2u);
  EXPECT_EQ(a.loi.List_completude_calcul()[0], LoiAdditiveEnSigma::CONTRAINTE_UNIQUEMENT);
  EXPECT_EQ(a.loi.List_completude_calcul()[1], LoiAdditiveEnSigma::TANGENT_UNIQUEMENT);
  // One entry per law, even for the first, which is weighted only by a function; index 1 is
  // therefore the second law.
  ASSERT_EQ(a.loi.List_ponderation().size(), 2u);
  const Ponderation& p = a.loi.List_ponderation()[1];
  ASSERT_EQ(p.Const_Type_grandeur().Taille(), 2);
  // False stands for AuPti_ (def_equivalente) and true for AuxNoeuds_ (TEMP), in the order the
  // block names them.
  EXPECT_FALSE(p.Const_Valeur_aux_noeuds()(1));
  EXPECT_TRUE(p.Const_Valeur_aux_noeuds()(2));
  // A curve named in the block is the registry's own object, not a copy, so the registry must
  // outlive the law.
  EXPECT_EQ(p.Const_C_proport()(1), a.courbes.Trouve("lin"));
  ASSERT_NE(p.Const_C_proport()(2), nullptr);
  // A curve defined inside the block has no registry name and carries "_" instead.
  EXPECT_EQ(p.Const_C_proport()(2)->NomCourbe(), "_");
  // Coefficients are read from the constant term upwards: 2 + 1 * 3 = 5.
  EXPECT_DOUBLE_EQ(p.Const_C_proport()(2)->Valeur(3.), 5.);
  // the copy owns its internal laws and inline curves
  std::unique_ptr<Loi_comp_abstraite> copie(a.loi.Nouvelle_loi_identique());
  // The reference cast throws if the duplicate is of another type, which fails the test at once.
  auto& c = dynamic_cast<LoiAdditiveEnSigma&>(*copie);
  EXPECT_NE(c.Lois_internes()[0], a.loi.Lois_internes()[0]);
  // Only the inline curve, number 2, is checked for a new address; number 1 belongs to the
  // registry.
  EXPECT_NE(c.List_ponderation()[1].Const_C_proport()(2), p.Const_C_proport()(2));
  EXPECT_NE(c.List_ponder_locale()[0], a.loi.List_ponder_locale()[0]);
  EXPECT_EQ(RecordLoiAdd(c), RecordLoiAdd(a.loi));
  const std::string affiche = kvtest::CaptureCout([&] { c.Affiche(); });
  EXPECT_NE(affiche.find("\n avec ponderation "), std::string::npos);
  EXPECT_NE(affiche.find("\n utilisation uniquement des contraintes calculees par cette loi"), std::string::npos);
  EXPECT_NE(affiche.find("\n utilisation uniquement de l'operateur tangent  calcules par cette loi"),
            std::string::npos);
}

// Each case feeds one faulty block to the reader and expects ErrNouvelleDonnee with the given
// message. The cases cover options out of order or out of range, unknown quantities and positions,
// missing delimiters, misplaced keep-mode words, and internal laws of the wrong dimension or
// category.
TEST(LoiAdditiveEnSigmaDonnees, ErreursDeLecture)
{
  ParaAdd g;
  // Shared tail of most messages. The case of the unknown local quantity spells out its own,
  // because that message has no space before the parenthesis.
  const std::string fin = "\n LoiAdditiveEnSigma::LectureDonneesParticulieres (...";
  // A valid law record: put first, it moves the error to the second law; put after the options, it
  // gives the block a plausible continuation.
  const std::string iso = " ISOELAS\n 100. 0.3\n";
  const std::string pond = " avec_fonction_de_ponderation_\n";
  // Two cases need care when edited. The repeated TEMP AuPti_ pairs number twelve, one more than
  // the 11 the message allows. LOI_ISO_THERMO appears both alone and after a valid law, because
  // the first law and the following ones give different messages ("erreur1" and "erreur").
  struct Cas
  {
    std::string bloc, message;
  } const cas[] = {
      {" type_calcul= 1 avec_fonction_de_ponderation_\n" + iso + " fin_liste_lois_elementaires\n",
       "\n erreur en lecture, on aurait du lire le mot cle avec_fonction_de_ponderation_ alors qu'on a lu type_calcul=" +
           fin},
      {" avec_fonction_de_ponderation_ 2 type_calcul=\n" + iso,
       "\n erreur en lecture, on aurait du lire le mot cle type_calcul= alors qu'on a lu 2" + fin},
      {" type_calcul= 3\n" + iso, "\n erreur en lecture, on aurait du lire type_calcul= 1 ou 2 alors qu'on a lu 3" + fin},
      {" x tangent_ddl_via_eps=\n" + iso,
       "\n erreur en lecture, on aurait du lire le mot cle tangent_ddl_via_eps= alors qu'on a lu x" + fin},
      {" tangent_ddl_via_eps= 2\n" + iso,
       "\n erreur en lecture, on aurait du lire tangent_ddl_via_eps= 1 ou 0 alors qu'on a lu 2" + fin},
      {pond + iso,
       "\n erreur en lecture, on aurait du lire le mot cle les_grandeur_ponderation= ou le mot cle "
       "avec_ponder_grandeur_locale_  alors qu'on a lu ISOELAS" + fin},
      {pond + " les_grandeur_ponderation= pas_une_grandeur AuPti_ fin_grandeur_ponderation_\n",
       "\n erreur en lecture, le type de grandeur lupas_une_grandeur n'est pas acceptable  " + fin},
      {pond + " les_grandeur_ponderation= TEMP AuBord_ fin_grandeur_ponderation_\n",
       "\n erreur en lecture, de positionnement de la grandeur qui doit etre AuxNoeuds_ ou AuPti_  et on a  "
       "luAuBord_ qui n'est pas acceptable  " + fin},
      {pond + " les_grandeur_ponderation= TEMP AuPti_ TEMP AuPti_ TEMP AuPti_ TEMP AuPti_ TEMP AuPti_ TEMP AuPti_"
              " TEMP AuPti_ TEMP AuPti_ TEMP AuPti_ TEMP AuPti_ TEMP AuPti_ TEMP AuPti_ fin_grandeur_ponderation_\n",
       "\n erreur en lecture, on a lu plus de 11 types de grandeurs pour les fonctions de ponderations "
       " il y a un probleme dans le fichier de donnee !! \n valeurs actuellement lue: "},
      {pond + " les_grandeur_ponderation= TEMP AuPti_ fin_grandeur_ponderation_\n fonct_ponder= un\n",
       "\n erreur en lecture, on attendait le mot cle deb_fonct_ponder= et on a lu  fonct_ponder=" + fin},
      {pond + " les_grandeur_ponderation= TEMP AuPti_ fin_grandeur_ponderation_\n deb_fonct_ponder= un fin\n",
       "\n erreur en lecture, on attendait le mot cle fin_fonct_ponder_ et on a lu  fin" + fin},
      {pond + " avec_ponder_grandeur_locale_\n les_grandeurs_= PAS_UNE_GRANDEUR fin_grandeurs_\n",
       "\n erreur en lecture, le type de grandeur luPAS_UNE_GRANDEUR n'est pas acceptable  "
       "\n LoiAdditiveEnSigma::LectureDonneesParticulieres(..."},
      {" ISOELAS tangent_seulement_ sigma_seulement_\n 100. 0.3\n",
       "\n erreur en lecture, on aurait du lire le mot cle sigma_seulement_ alors qu'on a lu tangent_seulement_" +
           fin},
      {" ISOELAS x tangent_seulement_\n 100. 0.3\n",
       "\n erreur en lecture, on aurait du lire le mot cle tangent_seulement_ alors qu'on a lu x" + fin},
      {iso + " ISOELAS1D\n 100. 0.3\n",
       "\n erreur en lecture des lois constitutives elementaire d'une loi LoiAdditiveEnSigma"
       "\n la loi lue: ISOELAS1D n'a pas la meme dimension que la premier loi lue"},
      {" LOI_ISO_THERMO\n alphaT= 1.e-5 lambda= 0.2 cp= 1000\nfin_thermique_isotrope\n",
       "\n erreur1 en lecture des lois constitutives elementaire d'une loi LoiAdditiveEnSigma"
       "\n la loi lue: LOI_ISO_THERMO n'est pas une loi mecanique, elle fait partie  de la categorie: " +
           Nom_categorie_loi_comp(CAT_THERMO_PHYSIQUE)},
      {iso + " LOI_ISO_THERMO\n alphaT= 1.e-5 lambda= 0.2 cp= 1000\nfin_thermique_isotrope\n",
       "\n erreur en lecture des lois constitutives elementaire d'une loi LoiAdditiveEnSigma"
       "\n la loi lue: LOI_ISO_THERMO n'est pas une loi mecanique, elle fait partie  de la categorie: " +
           Nom_categorie_loi_comp(CAT_THERMO_PHYSIQUE)},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    // A new file, reader and law for each case, since an interrupted reading leaves them part-way
    // through the block.
    AdditiveLue a(c.bloc);
    KV_EXPECT_EXCEPTION(a.loi.LectureDonneesParticulieres(a.f.lecteur.get(), a.courbes, a.fonctions),
                        UtilLecture::ErrNouvelleDonnee, c.message);
  }
}

// The law's full record read back by a fresh law writes the same record; the restarted
// law has the dimension, category and thermo-dependence of the one read from the command
// file, and computes the same stress from a point record read back.
TEST(LoiAdditiveEnSigmaDonnees, RepriseDeLaLoiEtDuPoint)
{
  ParaAdd g;
  // The first block has no weighting and the second has both kinds, so both forms of the record
  // are read back.
  for (const char* bloc : {bloc_simple_add, bloc_complet_add})
  {
    SCOPED_TRACE(bloc);
    AdditiveLue a(bloc);
    a.Lit();
    const std::string rec = RecordLoiAdd(a.loi);
    // The nD flag of the record follows Avec_ponderation: 1 for the complete block, 0 for the
    // simple one.
    EXPECT_NE(rec.find(a.loi.Avec_ponderation() ? " nD=  1 " : " nD=  0 "), std::string::npos);
    LesReferences refs;
    // Starts empty and is given the registries of a when it reads; declared after a, it is
    // destroyed before them.
    additest::LoiAdditiveEssai relue;
    {
      std::istringstream ent(rec);
      kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, refs, a.courbes, a.fonctions); });
    }
    EXPECT_EQ(RecordLoiAdd(relue), rec);
    // Compared with the law read from the command file because a restarted law has to derive these
    // from its internal laws.
    EXPECT_EQ(relue.Dimension_loi(), a.loi.Dimension_loi());
    EXPECT_EQ(relue.Id_categorie(), a.loi.Id_categorie());
    EXPECT_EQ(relue.ThermoDependante(), a.loi.ThermoDependante());
    EXPECT_EQ(relue.TestComplet(), 1);
    // other cases: the internal laws' records only
    EXPECT_EQ(RecordLoiAdd(relue, 2), RecordLoiAdd(a.loi, 2));

    // a point computed and committed, its record read back into a point of the restarted law
    LoiAuPoint pa(a.loi), pr(relue);
    PointHyper p(G_biais, GradientH(uniaxial, 1.03));
    Tenseur3HH sig_a, sig_r;
    // Both laws need the same temperature: in the complete block the thermo-dependent coefficient
    // is 200000 - 100 * 20 = 198000 at 20.
    a.loi.Temperature(20.);
    relue.Temperature(20.);
    pa.Courant();
    DSigmaH(a.loi, p);
    // The commit comes before the record is written, so the computed state is the one at t when
    // the restarted point reads it.
    pa.save->TdtversT();
    const std::string rp = RecordPointAdd(*pa.save);
    // rfind with position 0 tests a prefix: the record must begin with this tag.
    EXPECT_EQ(rp.rfind("\n S_R_LoiAdSig  ", 0), 0u);
    {
      std::istringstream ent(rp);
      pr.save->Lecture_base_info(ent, 1);
    }
    EXPECT_EQ(RecordPointAdd(*pr.save), rp);
    // Both points now start from the same committed state, one in memory and one read back, and
    // are evaluated at the same strain.
    pa.Courant();
    SigmaH(a.loi, p, sig_a);
    pr.Courant();
    SigmaH(relue, p, sig_r);
    // Relative to the largest stress component, with a floor of 1: a largest component of 50
    // allows 5e-11, one of 0.01 allows 1e-12.
    EXPECT_LT(EcartMax(VersMat(sig_a), VersMat(sig_r)), 1e-12 * std::max(1., NormeMax(VersMat(sig_a))));
  }
}

// Commit and roll back of the point record; copies; the restart record's errors.
TEST(LoiAdditiveEnSigmaDonnees, EnregistrementDuPoint)
{
  ParaAdd g;
  AdditiveLue a(bloc_complet_add);
  a.Lit();
  LoiAuPoint pa(a.loi);
  auto& s = dynamic_cast<SaveAdd&>(*pa.save);
  ASSERT_EQ(s.f_ponder.size(), 2u);
  // A weight starts at 1, so a law whose weight has not been computed counts fully.
  EXPECT_EQ(s.f_ponder_t[1], 1.);
  PointHyper p(G_biais, GradientH(cisaillement, 0.05));
  a.loi.Temperature(20.);
  DSigmaH(a.loi, p);
  // Taken by value because the roll back below clears the stress it comes from.
  const Mat3 sig1 = VersMat(*s.l_sigoHH[0]);
  EXPECT_GT(NormeMax(sig1), 1e-3);
  EXPECT_EQ(NormeMax(VersMat(*s.l_sigoHH[1])), 0.);  // a tangent-only law keeps no stress
  // Set by hand to a value other than the initial 1, so that the commit and the roll back can be
  // told apart.
  s.f_ponder[0] = 0.5;
  // Copied before the roll back: the later checks on copie hold only if it owns its stresses
  // instead of sharing those of s.
  SaveAdd copie(s);
  // Nothing has been committed yet, so rolling back restores the initial state: zero stress and
  // weight 1.
  s.TversTdt();
  EXPECT_EQ(NormeMax(VersMat(*s.l_sigoHH[0])), 0.);
  EXPECT_EQ(s.f_ponder[0], 1.);
  // The commit moves the current values to t: the copied weight 0.5 and the stress sig1 must
  // appear there unchanged.
  copie.TdtversT();
  EXPECT_EQ(copie.f_ponder_t[0], 0.5);
  EXPECT_EQ(EcartMax(VersMat(*copie.l_sigoHH_t[0]), sig1), 0.);
  // Assignment over a record that already holds tensors; s must then write the same text as its
  // source.
  s = copie;
  EXPECT_EQ(RecordPointAdd(s), RecordPointAdd(copie));

  const std::string rec = RecordPointAdd(s);
  // Changes the first occurrence in a copy of rec, so the cases stay independent. If the text is
  // absent, find returns npos and replace throws, which reveals a changed record format.
  auto remplace = [&rec](const std::string& de, const std::string& par) {
    std::string r = rec;
    r.replace(r.find(de), de.size(), par);
    return r;
  };
  // The first case alters the tag that identifies the container; the second announces 3 laws to a
  // record built for 2.
  struct Cas
  {
    std::string record, message;
  } const cas[] = {
      {remplace("S_R_LoiAdSig", "S_R_Autre"), "\n erreur en lecture du conteneur pour la loi additive"},
      {remplace("nbS= 2", "nbS= 3"),
       "\n le nombre de loi definit est different de celui lu donc il y a un pb d'initialisation"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.message);
    std::istringstream ent(c.record);
    KV_EXPECT_STOP(s.Lecture_base_info(ent, 1), c.message);
  }
  // a keep-mode word other than the three names
  const std::string rl = RecordLoiAdd(a.loi);
  std::string mauvais = rl;
  // 23 is the length of the replaced text: 21 characters for the word plus the space on each side.
  mauvais.replace(mauvais.find(" CONTRAINTE_UNIQUEMENT "), 23, " SIGMA_SEUL ");
  LesReferences refs;
  LoiAdditiveEnSigma relue;
  std::istringstream ent(mauvais);
  KV_EXPECT_STOP(relue.Lecture_base_info_loi(ent, 1, refs, a.courbes, a.fonctions),
                 "\n  *** erreur en lecture du type d'action a faire avec la loi, on a lu SIGMA_SEUL au lieu d'un des "
                 "noms suivants CONTRAINTE_ET_TANGENT CONTRAINTE_UNIQUEMENT TANGENT_UNIQUEMENT ");
}

// Output quantities: the individual stresses, energies and weights of each law, in
// tables enlarged by the number of laws.
TEST(LoiAdditiveEnSigmaDonnees, GrandeursParticulieres)
{
  ParaAdd g;
  AdditiveLue a(bloc_complet_add);
  a.Lit();
  LoiAuPoint pa(a.loi);
  auto& s = dynamic_cast<SaveAdd&>(*pa.save);
  PointHyper p(G_biais, GradientH(uniaxial, 1.04));
  a.loi.Temperature(20.);
  DSigmaH(a.loi, p);
  // Set after the computation, which could overwrite it, and before the commit, which carries it
  // to the t values that the output is compared with.
  s.f_ponder[0] = 0.25;
  s.TdtversT();
  List_io<TypeQuelconque> liste;
  a.loi.ListeGrandeurs_particulieres(true, liste);
  // One counter per requested quantity, starting at zero; the list must therefore be complete
  // before this line.
  std::list<int> decompte(liste.size(), 0);
  // Fills the quantities in place; the loop below then looks for two of them by type, whatever
  // their position in the list.
  a.loi.Grandeur_particuliere(true, liste, pa.save.get(), decompte);
  bool vu_sig = false, vu_pond = false;
  for (TypeQuelconque& q : liste)
  {
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(contrainte_individuelle_a_chaque_loi_a_t))
    {
      // The table is reached through its base type; the reference cast throws if the quantity is
      // stored in another kind of container.
      auto& tab = dynamic_cast<Tab_Grandeur_TenseurHH&>(*q.Grandeur_pointee());
      ASSERT_EQ(tab.Taille(), 2);
      // Table elements count from 1 and the record's vectors from 0, so Element(1) matches
      // l_sigoHH_t[0]. The difference must be exactly zero, as the stress is handed over without
      // further computation.
      EXPECT_EQ(EcartMax(VersMat(tab.Element(1).RefConteneurTenseur()), VersMat(*s.l_sigoHH_t[0])), 0.);
      vu_sig = true;
    }
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(FONC_PONDERATION))
    {
      auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee());
      ASSERT_EQ(tab.Taille(), 2);
      // The hand-set 0.25 belongs to the first law; the second is expected to show 1, the value
      // its weight starts with.
      EXPECT_EQ(tab(1), 0.25);
      EXPECT_EQ(tab(2), 1.);
      vu_pond = true;
    }
  }
  // Without these flags, a list lacking either quantity would skip its checks and still pass.
  EXPECT_TRUE(vu_sig);
  EXPECT_TRUE(vu_pond);
}

// The command template: the standard part (two ISOELAS), read back by the law; the
// complete examples only when asked.
TEST(LoiAdditiveEnSigmaDonnees, Gabarit)
{
  // Runs the template writer with a scripted console answer, cuts the law's block out of the file
  // it wrote, and reads that block as a command file would supply it.
  ParaAdd g;
  RepertoireTemporaire rep;
  // "o" asks for the standard definition; "x" stands for any other answer, which asks for the full
  // examples.
  for (const char* r : {"o", "x"})
  {
    SCOPED_TRACE(r);
    LoiAdditiveEnSigma loi;
    const GabaritConsole gab =
        Execute_gabarit(std::string(r) + "\n", [&](UtilLecture& l) { loi.Info_commande_LoisDeComp(l); });
    EXPECT_NE(gab.console.find("\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? "),
              std::string::npos);
    // Begins with a line break so that it matches only at the start of a line; that character is
    // dropped when the block is cut out.
    const std::string debut = "\n      ISOELAS # premiere loi isoelas 3D";
    const std::string fin = "fin_liste_lois_elementaires   # ----- fin de loiAdditiveEnSigma";
    const auto i = gab.fichier.find(debut), j = gab.fichier.find(fin);
    // Both positions are asserted first, since npos would make the extraction below meaningless.
    ASSERT_NE(i, std::string::npos);
    ASSERT_NE(j, std::string::npos);
    // Compares two booleans, so the examples must be present for "x" and also absent for "o".
    EXPECT_EQ(gab.fichier.find("\n# .......  cas particulier 2) ........") != std::string::npos,
              std::string(r) == "x");
    // Keeps the text from just after the line break at i up to the end of fin: with i = 100 and j
    // = 400, it starts at 101 and stops after the last character of the end marker. The added line
    // break keeps the marker's comment from swallowing the suite_des_donnees that AdditiveLue
    // appends.
    AdditiveLue a(gab.fichier.substr(i + 1, j + fin.size() - i - 1) + "\n");
    a.Lit();
    // Either answer must give a readable block holding the two ISOELAS laws, with the reader left
    // on the line after it.
    EXPECT_EQ(a.loi.Lois_internes().size(), 2u);
    EXPECT_EQ(a.Ligne(), "suite_des_donnees");
  }
}
