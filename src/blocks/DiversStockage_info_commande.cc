// Command templates of the element data: console dialogues that append lists to the
// command file being built, in the grammar Lecture1 and Lecture2 read.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "blocks/DiversStockage.h"
#include "blocks/SaisieGabarit.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"

using namespace SaisieGabarit;

namespace {

// State of one template dialogue: the file written and whether records name their mesh.
struct Dialogue
{
  // A reference to the stream of the command file, not owned: the dialogue must not outlive the
  // call that created it.
  std::ostream& sort;
  // Fixed once at the start of a dialogue; when true, Debut_record asks for a mesh name before
  // each reference.
  bool plusieurs_maillages;
};

// Asks whether there is one mesh; true for several.
bool Plusieurs_maillages()
{
  std::cout << "\n cas d'un seul maillage (par defaut) : rep o "
            << "\n cas de plusieurs maillages          : rep n ";
  // Only n selects several meshes; the default and any other text mean a single one.
  return Minuscules(lect_return_defaut(true, "o")) == "n";
}

// Mesh part and reference of a record: the mesh name when several meshes, then the
// reference (also returned in ref), whose first letter must be lettre. False (message
// printed) when the answer is refused or missing.
bool Debut_record(const Dialogue& d, char lettre, std::string& debut, std::string* ref_lue = nullptr)
{
  // The text is built in a local stream and copied out only at the end, so a refused answer leaves
  // debut and ref_lue untouched.
  std::ostringstream s;
  if (d.plusieurs_maillages)
  {
    std::cout << "\n nom du maillage ? ";
    std::string nom_mail;
    if (!Lit_nom(nom_mail)) return false;
    // With the mesh plaque and the reference E_tout, the record begins " nom_mail= plaque  E_tout
    // "; with a single mesh it is just "E_tout ".
    s << " nom_mail= " << nom_mail << "  ";
  }
  // Any letter but E asks for a node reference; the callers pass only E or N.
  std::cout << (lettre == 'E' ? "\n nom de la reference d'elements ? " : "\n nom de la reference de noeuds ? ");
  std::string ref;
  if (!Lit_nom(ref)) return false;
  std::cout << " nom lu = " << ref;
  // The comparison is case-sensitive, so e_tout is refused. It applies at input the naming rule
  // recalled by the messages of Verif_genre, which would otherwise refuse the record when the
  // command file is read.
  if (ref[0] != lettre)
  {
    if (lettre == 'E')
      std::cout << "\n *** erreur, la premiere lettre de la ref d'element " << ref << " doit etre E et non ";
    else
      std::cout << "\n *** erreur, la premiere lettre de la ref de noeud " << ref << " doit etre N et non ";
    std::cout << ref[0] << " !!";
    return false;
  }
  s << ref << " ";
  debut = s.str();
  if (ref_lue != nullptr) *ref_lue = ref;
  return true;
}

// Writes one list: its keyword line and its record. Short form for the lists of scalars.
void Ecrit_liste(const Dialogue& d, const char* mot_cle, const std::string& record, bool court)
{
  // Called only when the whole record is ready, so a dialogue abandoned halfway leaves no keyword
  // without its block in the file. Both forms start with a line break because the records are
  // written without one at their end.
  if (court)
    d.sort << "\n " << mot_cle << "   #--------# \n";
  else
    d.sort << "\n\n " << mot_cle << "   #--------# "
           << "\n#----------------------------------------------------\n";
  d.sort << record;
}

// A value (real or nD function) after the reference; false when the user stops.
bool Valeur_ou_fonction(std::string& suite)
{
  // Left only by a return: a wrong choice asks again, while a value or name that cannot be read
  // gives up the whole record.
  while (true)
  {
    std::cout << "\n --- definition de la valeur ---  "
              << "\n (1)  valeur fixe -> un reel "
              << "\n (2)  valeur via une fonction nD "
              << "\n (3 ou f )  arret ";
    const std::string rep = Minuscules(lect_return_defaut(true, "f"));
    if (rep == "3" || rep == "f") return false;
    if (rep == "1")
    {
      std::cout << "\n valeur (un reel) ? ";
      double x = 0.;
      if (!Lit_reel(x)) return false;
      // suite is assigned only once the number has been read, so the caller never gets a
      // half-built text.
      suite = Texte_reel(x) + " ";
      return true;
    }
    if (rep == "2")
    {
      std::cout << "\n nom de la fonction nD ? ";
      std::string nom;
      if (!Lit_nom(nom)) return false;
      // The keyword in front of the name is what tells a function from a plain number when the
      // record is read back.
      suite = " une_fonction_nD_ " + nom + " ";
      return true;
    }
    std::cout << "\n *** mauvais choix, vous devez donner une valeur entre 1 et 3 !"
              << "\n recommencer ";
  }
}

// Scalar dialogue: reference (first letter lettre) and a value or a function.
void Dialogue_scalaire(const Dialogue& d, const char* mot_cle, char lettre)
{
  // Nothing is written until both answers are in. The sign of the value is not tested here: a
  // thickness of -1 goes into the file and is refused by Verif_epaisseur when Lecture1 reads it.
  std::string debut, suite;
  if (!Debut_record(d, lettre, debut)) return;
  if (!Valeur_ou_fonction(suite)) return;
  Ecrit_liste(d, mot_cle, debut + suite, true);
}

// Variation of section: element reference and a real.
void Dialogue_variation_section(const Dialogue& d)
{
  // Only a real is offered, since the table of section variations holds BlocScal blocks, unlike
  // the other scalar lists, whose blocks take a value or a function.
  std::string debut;
  if (!Debut_record(d, 'E', debut)) return;
  std::cout << "\n valeur de la variation de section (un reel) ? ";
  double x = 0.;
  if (!Lit_reel(x)) return;
  Ecrit_liste(d, "variation_section", debut + " " + Texte_reel(x) + " ", true);
}

// Hourglass control: element reference, kind, law name, coefficient.
void Dialogue_hourglass(const Dialogue& d)
{
  std::string debut;
  if (!Debut_record(d, 'E', debut)) return;
  std::string type;
  while (type.empty())
  {
    std::cout << "\n --- type de gestion de l'hourglass ---  "
              << "\n (1)  STABHOURGLASS_PAR_COMPORTEMENT "
              << "\n (2)  STABHOURGLASS_PAR_COMPORTEMENT_REDUIT ";
    // No default answer is offered here, so an ended input has to be detected explicitly below;
    // without that test the loop would repeat the question for ever.
    const std::string rep = lect_chaine();
    if (rep == "1")
      type = "STABHOURGLASS_PAR_COMPORTEMENT";
    else if (rep == "2")
      type = "STABHOURGLASS_PAR_COMPORTEMENT_REDUIT";
    else if (FinEntreeConsole())
      return;
    else
      std::cout << "\n *** mauvais choix, vous devez donner une valeur entre 1 et 2 !"
                << "\n recommencer ";
  }
  std::cout << "\n nom associe a la loi de comportement ? ";
  std::string loi;
  if (!Lit_nom(loi)) return;
  std::cout << "\n coefficient alpha (un reel) ? ";
  double alpha = 0.;
  if (!Lit_reel(alpha)) return;
  // A record reads for instance E_tout STABHOURGLASS_PAR_COMPORTEMENT loi_h followed by the
  // coefficient. The order is fixed, as no keyword marks the items.
  Ecrit_liste(d, "hourglass_gestion_", debut + " " + type + " " + loi + " " + Texte_reel(alpha) + " ", false);
}

// Quantity dialogue of the integrals (element reference) and statistics (node reference):
// an extended degree of freedom or an nD function.
void Dialogue_grandeur(const Dialogue& d, const char* mot_cle, char lettre)
{
  // The reference is asked once, before the loop, so a mistake on the quantity does not make the
  // user type it again.
  std::string debut;
  if (!Debut_record(d, lettre, debut)) return;
  while (true)
  {
    std::cout << "\n --- choix de la grandeur ---  "
              << "\n (1)  un ddl etendu "
              << "\n (2)  une fonction nD "
              << "\n (f)  (defaut) arret ";
    const std::string rep = Minuscules(lect_return_defaut(true, "f"));
    if (rep == "f") return;
    if (rep == "1")
    {
      std::cout << "\n nom du ddl etendu ? ";
      std::string nom;
      if (!Lit_nom(nom)) return;
      // The name must be known before it is converted to a Ddl_enum_etendu. An unknown one goes
      // back to the choice of quantity, not to the question on the name, which is why f can end
      // the dialogue there.
      if (!Ddl_enum_etendu::VerifExistence(nom))
      {
        std::cout << "\n *** " << nom << " n'est pas un nom de ddl, recommencer ou f pour fin  ";
        continue;
      }
      const Ddl_enum_etendu ddl = Ddl_enum_etendu::RecupDdl_enum_etendu(nom);
      // The full name given by the ddl is written, not the text typed.
      Ecrit_liste(d, mot_cle, debut + "  un_ddl_etendu_ " + ddl.Nom_plein() + " ", false);
      return;
    }
    if (rep == "2")
    {
      std::cout << "\n nom de la fonction nD ? ";
      std::string nom;
      if (!Lit_nom(nom)) return;
      // The function name is written as typed; unlike a ddl name, it is not compared with any list
      // at this stage.
      Ecrit_liste(d, mot_cle, debut + " une_fonction_nD_ " + nom + " ", false);
      return;
    }
    std::cout << "\n aucun choix retenue recommencer ";
  }
}

// Transverse stabilisation of membranes and bars: kind, then a value or an nD function.
void Dialogue_stabilisation(const Dialogue& d)
{
  // The rank in this array is the number shown in the menu, less one. A kind added here also needs
  // the limit 4 changed in the display loop, in the test of the answer and in the error message.
  static const char* const types[] = {"STABMEMBRANE_BIEL_PREMIER_ITER", "STABMEMBRANE_BIEL_PREMIER_ITER_INCR",
                                      "STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER",
                                      "STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_INCR"};
  std::string debut;
  if (!Debut_record(d, 'E', debut)) return;
  std::string type;
  while (type.empty())
  {
    std::cout << "\n --- type de stabilisation ---  ";
    for (int i = 0; i < 4; ++i) std::cout << "\n (" << i + 1 << ")  " << types[i];
    std::cout << "\n (f)  (defaut) arret ";
    const std::string rep = Minuscules(lect_return_defaut(true, "f"));
    if (rep == "f") return;
    const int n = ChangeEntier(rep);
    // An answer counts only if it converts to 1 to 4 and also passes isNumeric in base 10; 3 then
    // selects types[2].
    if (n >= 1 && n <= 4 && isNumeric(rep.c_str(), 10))
      type = types[n - 1];
    else
      std::cout << "\n *** mauvais choix, vous devez donner une valeur entre 1 et 4 !"
                << "\n recommencer ";
  }
  std::string suite;
  // suite stays empty after a wrong choice, which is what makes the loop ask again; a valid choice
  // always fills it, as it begins with a keyword.
  while (suite.empty())
  {
    std::cout << "\n --- definition de l'intensite ---  "
              << "\n (1)  une valeur numerique "
              << "\n (2)  une fonction nD "
              << "\n (f)  (defaut) arret ";
    const std::string rep = Minuscules(lect_return_defaut(true, "f"));
    if (rep == "f") return;
    if (rep == "1")
    {
      std::cout << "\n valeur (un reel) ? ";
      double x = 0.;
      if (!Lit_reel(x)) return;
      // Here the number has a keyword of its own, unlike in Valeur_ou_fonction, so both kinds of
      // intensity take two words in the record.
      suite = " une_valeur_numerique_ " + Texte_reel(x) + " ";
    }
    else if (rep == "2")
    {
      std::cout << "\n nom de la fonction nD ? ";
      std::string nom;
      if (!Lit_nom(nom)) return;
      suite = " une_fonction_nD_ " + nom + " ";
    }
    else
      std::cout << "\n *** mauvais choix, vous devez donner une valeur entre 1 et 2 !"
                << "\n recommencer ";
  }
  // suite already begins with a space, so it is joined directly to the kind.
  Ecrit_liste(d, "stabilisation_transvers_membrane_biel_", debut + " " + type + suite, false);
}

// Anisotropy frame: six words after the mesh part: the reference, the frame's name, its
// kind (orthonorme_), the way it is built, a separator word and the nD function.
void Dialogue_repere(const Dialogue& d)
{
  std::string debut, ref;
  // The bare reference is asked for besides debut, because debut may also carry the mesh name and
  // could not serve to build the frame's name.
  if (!Debut_record(d, 'E', debut, &ref)) return;
  std::string construction;
  while (construction.empty())
  {
    std::cout << "\n --- construction du repere ---  "
              << "\n (1)  Par_projection_et_normale_au_plan_ "
              << "\n (2)  par_fonction_nD_ "
              << "\n (f)  (defaut) arret ";
    const std::string rep = Minuscules(lect_return_defaut(true, "f"));
    if (rep == "f") return;
    if (rep == "1")
      construction = "Par_projection_et_normale_au_plan_";
    else if (rep == "2")
      construction = "par_fonction_nD_";
    else
      std::cout << "\n *** mauvais choix, vous devez donner une valeur entre 1 et 2 !"
                << "\n recommencer ";
  }
  // Asked for both constructions, since the record ends with a function name in either case.
  std::cout << "\n nom de la fonction nD ? ";
  std::string nom;
  if (!Lit_nom(nom)) return;
  // The frame's name is derived, not asked: E_tout gives rep_E_tout. Two records on the same
  // reference therefore name the same frame.
  Ecrit_liste(d, "repere_anisotropie_",
              debut + " rep_" + ref + " orthonorme_ " + construction + " fonction_nD_ " + nom + " ", false);
}

void Informations1()
{
  std::cout << "\n les donnees d'elements sont associees a des references: "
            << "\n - epaisseurs, largeurs, sections, masse volumique, dilatation thermique: "
            << "\n   une ref d'elements suivie d'un reel ou de une_fonction_nD_ et d'un nom de fonction "
            << "\n - variation de section: une ref d'elements suivie d'un reel "
            << "\n - gestion hourglass: ref, type de stabilisation, nom de la loi associee, coefficient "
            << "\n - integrales et statistiques: ref (d'elements ou de noeuds), puis un_ddl_etendu_ et un "
            << "\n   nom de ddl, ou une_fonction_nD_ et un nom de fonction "
            << "\n - stabilisation transversale: ref, type, puis une_valeur_numerique_ et un reel ou "
            << "\n   une_fonction_nD_ et un nom de fonction "
            << "\n - repere d'anisotropie: ref, nom du repere, type, mode de construction, fonction nD "
            << "\n la masse volumique est obligatoire pour les calculs dynamiques ";
}

void Informations2()
{
  std::cout << "\n les masses additionnelles sont ajoutees aux noeuds d'une reference de noeuds: "
            << "\n une ref de noeuds suivie d'un reel ou de une_fonction_nD_ et d'un nom de fonction ";
}

// Runs the menu loop: choix(n) handles the choice n (1 to nb_max, nb_max also for '?').
template <class F>
void Boucle_menu(int nb_max, void (*menu)(), F choix)
{
  while (true)
  {
    // The try stands inside the loop, so an exception raised in one dialogue brings back the menu
    // and the records already written stay in the file.
    try
    {
      std::cout << "\n -- definition de : --- "
                << "\n (0 ou f)  (fin)               ";
      menu();
      std::cout << "\n  ";
      // The default is f, so an empty answer leaves the menu.
      const std::string rep = lect_return_defaut(false, "f");
      const std::string minus = Minuscules(rep);
      if (minus == "f" || minus == "0") break;
      // The question mark is turned into nb_max before any conversion, so the callers treat it as
      // their last entry, the information text. With nb_max = 14, "?" and "14" do the same thing.
      const int num = (rep == "?") ? nb_max : ChangeEntier(rep);
      // With nb_max = 14, both -1 and 15 are refused and the menu is shown again; choix thus
      // receives only 1 to 14.
      if (num < 0 || num > nb_max)
      {
        std::cout << "\n Erreur on attendait un entier entre 0 et " << nb_max << " !!, "
                  << "\n redonnez une bonne valeur"
                  << "\n ou taper f ou 0 pour arreter le programme";
        std::cout << "\n le cas " << rep << " n'est pas  traite !!, bizarre, il faut se plaindre !! ";
        continue;
      }
      if (num != 0)  // 0 here: a text that is not a number, the menu again
        choix(num);
    }
    catch (...)
    {
      // Traite_exception decides what follows: true ends the menu, false prints the reminder and
      // starts it again.
      if (Traite_exception()) break;
      std::cout << "\n Erreur on attendait un des mots cles proposes !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour sortir ";
    }
  }
}

// The numbers shown must match the cases of the switch in Info_commande_DiversStockage1 and the 14
// given to Boucle_menu.
void Menu1()
{
  std::cout << "\n (1)  epaisseurs    "
            << "\n (2)  largeurs "
            << "\n (3)  sections "
            << "\n (4)  variation de section "
            << "\n (5)  masse volumique (obligatoire)"
            << "\n (6)  dilatation_thermique "
            << "\n (7)  gestion hourglass "
            << "\n (8)  integrale sur volume "
            << "\n (9)  integrale sur volume et temps "
            << "\n (10) stabilisation transversale "
            << "\n (11) repere d'anisotropie "
            << "\n (12) statistique sur ref de noeuds "
            << "\n (13) statistique sur ref de noeuds et temps "
            << "\n (14 ou ? ) informations  ";
}

// Entry 2 is the information text and must stay equal to the nb_max given to Boucle_menu, so that
// "?" reaches it.
void Menu2()
{
  std::cout << "\n (1)  masse additionnelles    "
            << "\n (2 ou ? ) informations  ";
}

}  // namespace

void DiversStockage::Info_commande_DiversStockage1(UtilLecture& entreePrinc)
{
  std::ofstream* fichier = entreePrinc.Commande_pointInfo();
  if (fichier == nullptr) return;  // no command file is being built
  std::ostream& sort = *fichier;
  // Written before the first question, so the heading stays in the file even when the user leaves
  // the menu at once.
  sort << "\n#    --- divers stockages (1) -------       ";
  Dialogue d{sort, false};
  try
  {
    // Asked once per call: the answer holds for every record of this session, and mixing records
    // with and without a mesh name takes another call.
    d.plusieurs_maillages = Plusieurs_maillages();
  }
  catch (...)
  {
    // The result is not used: after an exception on this question the dialogue goes on with the
    // value set above, a single mesh.
    Traite_exception();
  }
  Boucle_menu(14, &Menu1, [&](int num) {
    // The letter given with each keyword agrees with the kind Lecture1 requires: N for the two
    // statistics lists, read with kNoeuds, and E for the others, read with kElements.
    switch (num)
    {
      case 1: Dialogue_scalaire(d, "epaisseurs", 'E'); break;
      case 2: Dialogue_scalaire(d, "largeurs", 'E'); break;
      case 3: Dialogue_scalaire(d, "sections", 'E'); break;
      case 4: Dialogue_variation_section(d); break;
      case 5: Dialogue_scalaire(d, "masse_volumique", 'E'); break;
      case 6: Dialogue_scalaire(d, "dilatation_thermique", 'E'); break;
      case 7: Dialogue_hourglass(d); break;
      case 8: Dialogue_grandeur(d, "integrale_sur_volume_", 'E'); break;
      case 9: Dialogue_grandeur(d, "integrale_sur_vol_et_temps_", 'E'); break;
      case 10: Dialogue_stabilisation(d); break;
      case 11: Dialogue_repere(d); break;
      case 12: Dialogue_grandeur(d, "statistique_sur_RefNoeuds_", 'N'); break;
      case 13: Dialogue_grandeur(d, "statistique_sur_RefNoeuds_et_temps_", 'N'); break;
      // Since Boucle_menu passes only 1 to 14, this case is reached for 14 alone, typed as such or
      // as a question mark.
      default: Informations1(); break;
    }
  });
  // The stream is left open for what is added later; flushing hands the records written so far to
  // the file.
  sort << std::flush;
}

void DiversStockage::Info_commande_DiversStockage2(UtilLecture& entreePrinc)
{
  std::ofstream* fichier = entreePrinc.Commande_pointInfo();
  if (fichier == nullptr) return;
  std::ostream& sort = *fichier;
  sort << "\n#    --- divers stockages (2) -------       ";
  Dialogue d{sort, false};
  try
  {
    // Asked again here, independently of the answer given for the first group of lists.
    d.plusieurs_maillages = Plusieurs_maillages();
  }
  catch (...)
  {
    Traite_exception();
  }
  Boucle_menu(2, &Menu2, [&](int num) {
    // Only 1 or 2 can arrive, so the other branch is the information text. The letter N matches
    // the node references that Lecture2 requires for masse_addi.
    if (num == 1)
      Dialogue_scalaire(d, "masse_addi", 'N');
    else
      Informations2();
  });
  sort << std::flush;
}
