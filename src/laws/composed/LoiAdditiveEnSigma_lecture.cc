// Reading of the additive law's block: the options record, then for each internal law its
// optional weighting block, its keyword record with the keep-mode and its data, up to
// fin_liste_lois_elementaires.

#include <iostream>
#include <sstream>
#include <memory>
#include <string>

#include "enums/Enum_categorie_loi_comp.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"
#include "laws/composed/LoiAdditiveEnSigma.h"
#include "laws/composed/Ponderation_outils.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/VerifCoefLoi.h"

namespace {

const char* const fin_lecture_add = "\n LoiAdditiveEnSigma::LectureDonneesParticulieres (...";

// Prints the message and the reader's state, then throws the reading error.
[[noreturn]] void Erreur_lecture_add(UtilLecture* entreePrinc, const std::string& message, const std::string& code)
{
  // Callers count on this function not returning: after a failed test on a keyword, the code that
  // follows can take the word as correct.
  std::cout << message;
  entreePrinc->MessageBuffer(code);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Looks ahead in the whole current record without consuming anything. A hit says that the word is
// somewhere on the line, not that it comes next, which is why the callers then read a word and
// compare it.
bool Contient_add(const UtilLecture* entreePrinc, const char* mot)
{
  return entreePrinc->ligne_filtree.find(mot) != std::string::npos;
}

// A law that solves the strain across the plane keeps it in its record.
bool Resout_hors_plan(Loi_comp_abstraite& loi)
{
  // The question needs a record, and no point exists yet at reading time, so a temporary one is
  // made and freed on return. A law without a record counts as not solving that strain.
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi.New_et_Initialise());
  double e33 = 0.;
  return s != nullptr && loi.Deformation_hors_plan(s.get(), e33);
}

// The point quantities of the weights that take the strain across the plane.
bool Prend_hors_plan(const Ddl_enum_etendu& g)
{
  // Full names are compared for equality, so def_duale_mises does not match def_duale_mises_maxi.
  for (const char* nom : {"def_equivalente", "def_duale_mises", "def_duale_mises_maxi", "vitesse_def_equivalente",
                          "Spherique_eps"})
    if (g.Nom_plein() == nom) return true;
  return false;
}

}  // namespace

// Works record by record: Contient_add looks ahead in the current line, flot_donnee takes its
// words one by one, and NouvelleDonnee moves on. Each law read adds one entry to lois_internes and
// list_completude_calcul, and to both weighting lists when weighting is on, so that rank i means
// the same law everywhere. The messages and the local quantities wait until the list is complete.
void LoiAdditiveEnSigma::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                     LesFonctions_nD& lesFonctionsnD)
{
  std::string mot;
  // ---- options record
  if (Contient_add(entreePrinc, "avec_fonction_de_ponderation_") || Contient_add(entreePrinc, "type_calcul=") ||
      Contient_add(entreePrinc, "tangent_ddl_via_eps="))
  {
    // The three options are each optional but their order is fixed, since the words are taken in
    // sequence. A line "type_calcul= 2 avec_fonction_de_ponderation_" fails here, because the
    // first word read is type_calcul=.
    if (Contient_add(entreePrinc, "avec_fonction_de_ponderation_"))
    {
      *entreePrinc->flot_donnee >> mot;
      if (mot != "avec_fonction_de_ponderation_")
        Erreur_lecture_add(entreePrinc,
                           std::string("\n erreur en lecture, on aurait du lire le mot cle avec_fonction_de_ponderation_") +
                               " alors qu'on a lu " + mot + fin_lecture_add,
                           "**erreur01**");
      avec_ponderation = true;
    }
    if (Contient_add(entreePrinc, "type_calcul="))
    {
      *entreePrinc->flot_donnee >> mot;
      if (mot != "type_calcul=")
        Erreur_lecture_add(entreePrinc,
                           std::string("\n erreur en lecture, on aurait du lire le mot cle type_calcul=") +
                               " alors qu'on a lu " + mot + fin_lecture_add,
                           "**erreur02**");
      *entreePrinc->flot_donnee >> mot;
      // Comparing the text first means stoi receives nothing but "1" or "2" and cannot throw. The
      // value must be a separate word: "type_calcul=2" is refused above as an unknown keyword.
      if (mot != "1" && mot != "2")
        Erreur_lecture_add(entreePrinc,
                           std::string("\n erreur en lecture, on aurait du lire type_calcul= 1 ou 2") +
                               " alors qu'on a lu " + mot + fin_lecture_add,
                           "**erreur03**");
      type_calcul = std::stoi(mot);
    }
    if (Contient_add(entreePrinc, "tangent_ddl_via_eps="))
    {
      *entreePrinc->flot_donnee >> mot;
      if (mot != "tangent_ddl_via_eps=")
        Erreur_lecture_add(entreePrinc,
                           std::string("\n erreur en lecture, on aurait du lire le mot cle tangent_ddl_via_eps=") +
                               " alors qu'on a lu " + mot + fin_lecture_add,
                           "**erreur10**");
      *entreePrinc->flot_donnee >> mot;
      if (mot != "1" && mot != "0")
        Erreur_lecture_add(entreePrinc,
                           std::string("\n erreur en lecture, on aurait du lire tangent_ddl_via_eps= 1 ou 0") +
                               " alors qu'on a lu " + mot + fin_lecture_add,
                           "**erreur010**");
      // With 1, Calcul_DsigmaHH_tdt goes through d sigma / d eps and the chain rule instead of
      // summing the derivatives given by the laws.
      tangent_ddl_via_eps = std::stoi(mot);
    }
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "les options");
    // Moves to the first internal law. Without an options record this is not done, as the current
    // line is then already that of the first law or the end keyword.
    entreePrinc->NouvelleDonnee();
  }

  // ---- internal laws
  bool avec_locale = false;
  // The test looks at the line on which the previous pass stopped, so each pass has to leave the
  // reader on the record after the law's data.
  while (!Contient_add(entreePrinc, "fin_liste_lois_elementaires"))
  {
    std::string nom_loi;
    // With weighting, the word that ends the weighting block is already the name of the law; this
    // flag keeps it from being read twice.
    bool mot_lu = false;
    if (avec_ponderation)
    {
      *entreePrinc->flot_donnee >> mot;
      // Once weighting is switched on, each law needs its own block: a law name placed directly
      // here is an error, even for a law meant to have a weight of 1.
      if (mot != "les_grandeur_ponderation=" && mot != "avec_ponder_grandeur_locale_")
        Erreur_lecture_add(entreePrinc,
                           std::string("\n erreur en lecture, on aurait du lire le mot cle les_grandeur_ponderation=") +
                               " ou le mot cle avec_ponder_grandeur_locale_ " + " alors qu'on a lu " + mot +
                               fin_lecture_add,
                           "**erreur04**");
      Ponderation pond;  // empty when the law has only a local weighting: factor 1
      if (mot == "les_grandeur_ponderation=")
      {
        std::vector<Ddl_enum_etendu> grandeurs;
        std::vector<bool> aux_noeuds;
        *entreePrinc->flot_donnee >> mot;
        // The list may be empty: an immediate fin_grandeur_ponderation_ gives no quantity and no
        // curve, hence a factor of 1.
        while (mot != "fin_grandeur_ponderation_")
        {
          // Tested before the addition, so 11 quantities pass and the twelfth stops the reading.
          if (grandeurs.size() == 11)
          {
            std::string lues;
            for (const Ddl_enum_etendu& g : grandeurs)
              lues += g.Nom_plein() + " ";
            Erreur_lecture_add(entreePrinc,
                               std::string("\n erreur en lecture, on a lu plus de 11 types de grandeurs pour les "
                                           "fonctions de ponderations ") +
                                   " il y a un probleme dans le fichier de donnee !! " +
                                   "\n valeurs actuellement lue: " + lues + fin_lecture_add,
                               "**erreur07**");
          }
          // The name is checked before RecupDdl_enum_etendu converts it.
          if (!Ddl_enum_etendu::VerifExistence(mot))
            Erreur_lecture_add(entreePrinc,
                               "\n erreur en lecture, le type de grandeur lu" + mot + " n'est pas acceptable  " +
                                   fin_lecture_add,
                               "**erreur05**");
          grandeurs.push_back(Ddl_enum_etendu::RecupDdl_enum_etendu(mot));
          *entreePrinc->flot_donnee >> mot;
          // The place word is compulsory after each quantity. True makes the weight interpolate
          // the value from the nodes, false makes it read the value at the integration point.
          if (mot == "AuxNoeuds_")
            aux_noeuds.push_back(true);
          else if (mot == "AuPti_")
            aux_noeuds.push_back(false);
          else
            Erreur_lecture_add(entreePrinc,
                               std::string("\n erreur en lecture, de positionnement de la grandeur qui doit etre "
                                           "AuxNoeuds_ ou AuPti_ ") +
                                   " et on a  lu" + mot + " qui n'est pas acceptable  " + fin_lecture_add,
                               "**erreur06**");
          // At the end of a record >> leaves the string untouched. Without the clear, mot would
          // still hold the place word and be taken for a quantity; an empty word ends the loop
          // instead.
          mot.clear();
          *entreePrinc->flot_donnee >> mot;
          if (mot.empty())
            break;
        }
        const int m = static_cast<int>(grandeurs.size());
        pond.Type_grandeur().Change_taille(m);
        pond.Valeur_aux_noeuds().Change_taille(m);
        pond.C_proport().Change_taille(m, nullptr);
        for (int k = 1; k <= m; ++k)
        {
          // The vectors count from 0 and the Tableau from 1, hence the shift.
          pond.Type_grandeur()(k) = grandeurs[k - 1];
          pond.Valeur_aux_noeuds()(k) = aux_noeuds[k - 1];
        }
        VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "fin_grandeur_ponderation_");
        entreePrinc->NouvelleDonnee();
        mot.clear();
        *entreePrinc->flot_donnee >> mot;
        if (mot != "deb_fonct_ponder=")
          Erreur_lecture_add(entreePrinc,
                             "\n erreur en lecture, on attendait le mot cle deb_fonct_ponder= et on a lu  " + mot +
                                 fin_lecture_add,
                             "**erreur08**");
        for (int k = 1; k <= m; ++k)
        {
          *entreePrinc->flot_donnee >> mot;
          // One curve per quantity, in the same order: curve k is evaluated at quantity k.
          Courbe1D* c = Ponderation_outils::Courbe_reference(mot, entreePrinc, lesCourbes1D);
          pond.C_proport()(k) = c;
          // A curve defined on the spot takes up its own records, so the next word is on a new
          // one. After a curve given by reference the reading goes on along the same line.
          if (Ponderation_outils::Interne(c))
            entreePrinc->NouvelleDonnee();
        }
        mot.clear();
        *entreePrinc->flot_donnee >> mot;
        if (mot != "fin_fonct_ponder_")
          Erreur_lecture_add(entreePrinc,
                             "\n erreur en lecture, on attendait le mot cle fin_fonct_ponder_ et on a lu  " + mot +
                                 fin_lecture_add,
                             "**erreur09**");
        VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "fin_fonct_ponder_");
        list_ponderation.push_back(pond);
        // The word read next is either avec_ponder_grandeur_locale_, for a local weighting on top
        // of the curves, or already the name of the law.
        entreePrinc->NouvelleDonnee();
        *entreePrinc->flot_donnee >> mot;
      }
      else
        list_ponderation.push_back(pond);
      // Stays null for a law without local weighting and is stored all the same, which keeps the
      // ranks of the list in line with those of the laws.
      Ponderation_TypeQuelconque* locale = nullptr;
      if (mot == "avec_ponder_grandeur_locale_")
      {
        avec_locale = true;
        entreePrinc->NouvelleDonnee();
        List_io<std::string> noms;
        // The list of quantities is optional; without it noms stays empty and the current record
        // must be the one that begins with deb_fonct_=.
        if (Contient_add(entreePrinc, "les_grandeurs_="))
        {
          entreePrinc->Lecture_et_verif_mot_cle("LoiAdditiveEnSigma::LectureDonneesParticulieres", "les_grandeurs_=");
          mot.clear();
          *entreePrinc->flot_donnee >> mot;
          while (mot != "fin_grandeurs_")
          {
            if (!Existe_typeQuelconque(mot))
              Erreur_lecture_add(entreePrinc,
                                 "\n erreur en lecture, le type de grandeur lu" + mot + " n'est pas acceptable  " +
                                     "\n " + "LoiAdditiveEnSigma::LectureDonneesParticulieres" + "(...",
                                 "**erreur05**");
            noms.push_back(mot);
            mot.clear();
            *entreePrinc->flot_donnee >> mot;
            if (mot.empty())
              break;
          }
          VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "fin_grandeurs_");
          entreePrinc->NouvelleDonnee();
        }
        entreePrinc->Lecture_et_verif_mot_cle("LoiAdditiveEnSigma::LectureDonneesParticulieres", "deb_fonct_=");
        // Held by a unique_ptr while the reading can still throw, then released to the plain
        // pointer that goes into the list.
        std::unique_ptr<Ponderation_TypeQuelconque> p(new Ponderation_TypeQuelconque);
        p->LecturePonderation(noms, entreePrinc, lesFonctionsnD);
        entreePrinc->Lecture_et_verif_mot_cle("LoiAdditiveEnSigma::LectureDonneesParticulieres", "fin_fonct_");
        VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "fin_fonct_");
        locale = p.release();
        entreePrinc->NouvelleDonnee();
        *entreePrinc->flot_donnee >> mot;
      }
      list_ponder_locale.push_back(locale);
      // The last word read by the weighting block is the name of the law.
      nom_loi = mot;
      mot_lu = true;
    }
    if (!mot_lu)
      *entreePrinc->flot_donnee >> nom_loi;
    // ---- keep-mode
    Enumcompletudecalcul completude = CONTRAINTE_ET_TANGENT;
    // The keep-mode is looked for on the line of the law, where it must directly follow the name.
    // Without it both stress and tangent are summed; sigma_seulement_ drops the tangent of the
    // law, and tangent_seulement_ drops its stress, energy and moduli.
    if (Contient_add(entreePrinc, "sigma_seulement_"))
    {
      *entreePrinc->flot_donnee >> mot;
      if (mot != "sigma_seulement_")
        Erreur_lecture_add(entreePrinc,
                           std::string("\n erreur en lecture, on aurait du lire le mot cle sigma_seulement_") +
                               " alors qu'on a lu " + mot + fin_lecture_add,
                           "**erreur2**");
      completude = CONTRAINTE_UNIQUEMENT;
    }
    else if (Contient_add(entreePrinc, "tangent_seulement_"))
    {
      *entreePrinc->flot_donnee >> mot;
      if (mot != "tangent_seulement_")
        Erreur_lecture_add(entreePrinc,
                           std::string("\n erreur en lecture, on aurait du lire le mot cle tangent_seulement_") +
                               " alors qu'on a lu " + mot + fin_lecture_add,
                           "**erreur3**");
      completude = TANGENT_UNIQUEMENT;
    }
    // ---- the law and its data
    std::unique_ptr<LoiAbstraiteGeneral> lue(LesLoisDeComp::Def_loi(nom_loi));
    VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la loi interne " + nom_loi);
    entreePrinc->NouvelleDonnee();
    // The internal law reads its own data through the same interface and has to stop on the record
    // that follows them.
    lue->LectureDonneesParticulieres(entreePrinc, lesCourbes1D, lesFonctionsnD);
    const Enum_categorie_loi_comp cat = lue->Id_categorie();
    auto* meca = dynamic_cast<Loi_comp_abstraite*>(lue.get());
    // Taken before the law joins the list, because it is used again after the push_back, when the
    // list is no longer empty.
    const bool premiere = lois_internes.empty();
    // The category and the C++ type are both needed: the list holds Loi_comp_abstraite pointers.
    // When the test throws, the unique_ptr frees the law that was read.
    if (!GroupeMecanique(cat) || meca == nullptr)
    {
      std::cout << (premiere ? "\n erreur1 en lecture des lois constitutives elementaire d'une loi LoiAdditiveEnSigma"
                             : "\n erreur en lecture des lois constitutives elementaire d'une loi LoiAdditiveEnSigma")
                << "\n la loi lue: " << nom_loi << " n'est pas une loi mecanique, elle fait partie "
                << " de la categorie: " << Nom_categorie_loi_comp(cat);
      entreePrinc->MessageBuffer(premiere ? "**erreur LoiAdditiveEnSigma::LectureDonneesParticulieres (...**"
                                          : "**erreur2 LoiAdditiveEnSigma::LectureDonneesParticulieres (...**");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    // The first law fixes the dimension and the others must share it, as their stresses are added:
    // after a law of dimension 3, one of dimension 2 is refused.
    if (!premiere && meca->Dimension_loi() != dimension)
    {
      std::cout << "\n erreur en lecture des lois constitutives elementaire d'une loi LoiAdditiveEnSigma"
                << "\n la loi lue: " << nom_loi << " n'a pas la meme dimension que la premier loi lue";
      entreePrinc->MessageBuffer("lecture  LoiAdditiveEnSigma");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    // The checks are passed, so ownership goes from the unique_ptr to the list; meca points to the
    // same object.
    lue.release();
    lois_internes.push_back(meca);
    list_completude_calcul.push_back(completude);
    if (premiere)
    {
      Change_dimension(meca->Dimension_loi());
      // The additive law takes the category of its first law, then at each further law the more
      // complete of the two.
      ChangeCategorie(meca->Id_categorie());
    }
    else
      ChangeCategorie(Categorie_loi_comp_la_plus_complete(categorie, meca->Id_categorie()));
    // One law that depends on temperature is enough, and a later law that does not leaves the flag
    // raised.
    if (meca->ThermoDependante())
      thermo_dependant = true;
  }
  VerifCoefLoi::Record_du_mot_cle(*entreePrinc, Id_comport(), "fin_liste_lois_elementaires");
  // each internal law that solves the strain across the plane solves its own: the point has no
  // strain across the plane, and a weight read from it sees the plane's alone
  std::string grandeurs, hors_plan;
  // Collects, without repeats, the point quantities that take the strain across the plane; those
  // interpolated from the nodes are not concerned. The spaces around the name make the search work
  // on whole words: with " def_duale_mises_maxi " already in the list, " def_duale_mises " is not
  // found and gets added.
  for (const Ponderation& p : list_ponderation)
    for (int k = 1; k <= p.Const_Type_grandeur().Taille(); ++k)
      if (p.Const_Valeur_aux_noeuds().Taille() >= k && !p.Const_Valeur_aux_noeuds()(k) &&
          Prend_hors_plan(p.Const_Type_grandeur()(k)) &&
          (grandeurs + " ").find(" " + p.Const_Type_grandeur()(k).Nom_plein() + " ") == std::string::npos)
        grandeurs += " " + p.Const_Type_grandeur()(k).Nom_plein();
  // Each question to a law builds a temporary record, so the laws are asked just when a weight
  // uses such a quantity.
  if (!grandeurs.empty())
    for (Loi_comp_abstraite* l : lois_internes)
      if (Resout_hors_plan(*l)) hors_plan += " " + Nom_comp(l->Id_comport());
  // A message and no error: the data stay valid and the reading goes on.
  if (!hors_plan.empty() && !grandeurs.empty())
    std::cout << "\n *** attention, loi " << Nom_comp(Id_comport()) << ", fichier " << entreePrinc->Nom_fichier_courant()
              << " ligne " << entreePrinc->Numero_ligne_courante() << " : les lois internes" << hors_plan
              << " resolvent chacune leur propre deformation hors plan, le point n'en a pas: les ponderations"
              << " par" << grandeurs << " ne prennent que la deformation dans le plan ";
  // No law has a local weighting, so the list holds nothing but null pointers. Emptying it makes
  // the local loop of CalculGrandeurTravail run zero times.
  if (!avec_locale)
  {
    for (Ponderation_TypeQuelconque* p : list_ponder_locale)
      delete p;
    list_ponder_locale.clear();
  }
  else
    Verif_et_preparation_acces_grandeurs_locale();
  // Comes last because these data follow the end keyword of the list of laws.
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}
