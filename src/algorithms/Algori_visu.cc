// Interactive post-processing in each format, the visualisation command file (.CVisu)
// and the output during the calculation.
#include "algorithms/Algori.h"

#include <fstream>
#include <iostream>
#include <list>
#include <string>
#include <type_traits>

#include "frame/ComptageCPU.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"

namespace
{
// Texts of the interactive drivers, by format.
struct TextesVisu
{
  const char* ouverture;  // opening banner
  const char* fermeture;  // closing banner
  const char* nom;        // format in the warning
  const char* appel;      // name line
};
// The row number is the format number that the Visu_ methods pass to Visu_interactif: 0 vrml, 1
// maple, 2 geomview, 3 Gid, 4 Gmsh. Moving a row without changing those calls would print one
// format's texts for another, because nothing else ties a row to its format.
const TextesVisu textes_visu[5] = {
    {"\n ========  module de visualisation format vrml  ========\n",
     "\n ======== fin du module de visualisation format vrml  ========\n", "vrml", "\n Algori::Visu_vrml(.."},
    {"\n ========  module de visualisation par fichiers de points au format maple  ========\n",
     "\n ======== fin module de visualisation par fichiers de points au format maple  ========\n", "maple",
     "\n Algori::Visu_maple(.."},
    {"\n ========  module de visualisation format geomview  ========\n",
     "\n ======== fin du module de visualisation format geomview  ========\n", "geomview",
     "\n Algori::Visu_geomview(.."},
    {"\n ========  module de visualisation format Gid  ========\n",
     "\n ======== fin du module de visualisation format GID  ========\n", "GID", "\n Algori::Visu_Gid(.."},
    {"\n ========  module de visualisation format Gmsh  ========\n",
     "\n ======== fin du module de visualisation format Gmsh  ========\n", "Gmsh", "\n Algori::Visu_Gmsh(.."},
};

// Gives each output manager the increments available and the number of meshes.
template <class... Gestion>
void Disponibles(std::list<int>& increments, int nb_mail, Gestion&... gestion)
{
  ((gestion.List_increment_disponible(increments), gestion.List_maillage_disponible(nb_mail)), ...);
}
}  // namespace

// One driver serves the five formats. It initialises the manager on its initial increments, then
// repeats a cycle for as long as the manager's menu returns an order to draw: open the files,
// write the start, draw the chosen increments, write the end. The format number must agree with
// the type of gestion, since it alone selects the files and the treatment of increment 0.
template <class Gestion>
void Algori::Visu_interactif(Gestion& gestion, int format, ParaGlob* paraGlob, LesMaillages* lesMail,
                             LesReferences* lesRef, LesCourbes1D* lesCourbes, LesFonctions_nD* lesFonctions,
                             LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                             LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  // The format indexes the table with no range test, so it has to lie between 0 and 4.
  const TextesVisu& t = textes_visu[format];
  const bool vrml = (format == 0), gid = (format == 3), gmsh = (format == 4);
  try
  {
    if (Affiche_si(0, 2))
      std::cout << t.ouverture;
    UtilLecture& lec = *entreePrinc;
    // The saved increments come from the base_info file, so it is opened before the list is asked
    // for. That list bounds what the user can choose in the menu.
    lec.Ouverture_base_info("lecture");
    std::list<int> disponibles = lec.Liste_increment();
    gestion.List_increment_disponible(disponibles);
    gestion.List_maillage_disponible((lesMail != nullptr) ? lesMail->NbMaillage() : 0);
    std::list<int> init;
    // The choice is made at compile time and the other branch is discarded for the type at hand.
    // Visualisation therefore needs only the overload with an int, and the other managers only the
    // one without argument.
    if constexpr (std::is_same_v<Gestion, Visualisation>)
      init = gestion.List_balaie_init(1);
    else
      init = gestion.List_balaie_init();
    // Without an initial increment the other four formats give up here. The vrml format goes on:
    // the initialisation loop below then has nothing to run through, and the menu is still
    // offered.
    if (!vrml && init.empty())
    {
      std::cout << "\n warning !! il n'y a pas d'increment sauvegarde, dans ce cas"
                << " l'initialisation des differentes grandeurs disponibles pour le post-traitement "
                << " n'est pas disponible, **** la suite n'est pas possible *** "
                << " une solution est de relancer le calcul a minima sur un increment, puis faire au moins"
                << " une sauvegarde via le parametre de controle SAUVEGARDE " << std::endl;
      return;
    }
    // Initialisation goes through the increments one by one, since the manager has to see the
    // state of each before the menu can offer its quantities. Nothing is drawn in this loop.
    for (int e : init)
    {
      lec.Positionnement_base_info(e);
      // Here the file has just been positioned on the increment, and the number is passed with a
      // minus sign. The drawing loop below instead reopens the file and passes the plain number,
      // so the two calls are not interchangeable.
      if (e != 0)
        Lecture_base_info(2, lesMail, lesRef, lesCourbes, lesFonctions, lesLois, divStock, charge, lesCondLim,
                          lesContacts, resultats, -e);
      else
        Temps_increment_zero(paraGlob);
      // The type tells the manager where e stands in the list: with init = {0, 4, 8}, 0 is the
      // first increment, 4 a current one and 8 the last. The closing false says that no earlier
      // initialisation has been done.
      gestion.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                             resultats, Type_increment_dans_liste(init, e), e, listeGrandeurs,
                             liste_vecteurs_globaux, false);
    }
    // Each turn of the menu is a complete output with its own start and end; -1 is the answer that
    // leaves the loop.
    while (gestion.OrdresPossible() != -1)
    {
      // The list is copied after the menu has run, so it holds the user's latest choice and stays
      // fixed during the drawing.
      const std::list<int> liste = gestion.List_balaie();
      // The files must be open before Contexte_debut_visualisation. The formats differ in number:
      // vrml and geomview have a main file and a legend, maple a single file, Gid and Gmsh an
      // initial file plus results.
      switch (format)
      {
        case 0:
          lec.Ouverture_fichier_principal_vrml();
          lec.Ouverture_fichier_legende_vrml();
          break;
        case 1:
          lec.Ouverture_fichier_principal_maple();
          break;
        case 2:
          lec.Ouverture_fichier_principal_geomview();
          lec.Ouverture_fichier_legende_geomview();
          break;
        case 3:
          lec.Ouverture_fichier_initial_Gid();
          lec.Ouverture_fichier_resultat_Gid();
          break;
        default:
          lec.Ouverture_fichier_initial_Gmsh();
          // The directory is created before the result files are opened, as their names are built
          // from the quantities returned by Noms_Gmsh_surs.
          lec.CreationRepertoireResultat();
          lec.Ouverture_fichier_resultat_Gmsh(Noms_Gmsh_surs());
          break;
      }
      gestion.Contexte_debut_visualisation();
      // Gid and Gmsh get increment 0 drawn ahead of the list, whether or not the user chose it.
      // With the list {0, 5} they draw 0 here and 5 in the loop, while vrml draws both in the
      // loop; with {5} they still draw 0 first.
      if (gid || gmsh)
      {
        Temps_increment_zero(paraGlob);
        gestion.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts, resultats,
                     OrdreVisu::PREMIER_INCRE, 0, listeGrandeurs, liste_vecteurs_globaux);
      }
      for (int e : liste)
      {
        if (e != 0)
        {
          // The file is closed and reopened so that each increment is searched from a freshly
          // opened file, whatever the previous reading left behind.
          lec.Fermeture_base_info();
          lec.Ouverture_base_info("lecture");
          Lecture_base_info(2, lesMail, lesRef, lesCourbes, lesFonctions, lesLois, divStock, charge, lesCondLim,
                            lesContacts, resultats, e);
        }
        else if (format <= 2)
          Temps_increment_zero(paraGlob);
        // Only geomview, Gid and Gmsh have the nodal and CPU time values brought up to date here.
        // It has to come after the reading of the increment, otherwise the values of the previous
        // one would be drawn.
        if (format >= 2)
          Rafraichit_avant_visu(lesMail, charge, lesCondLim, lesContacts);
        // For Gid and Gmsh increment 0 is skipped, because it was drawn before the loop; a second
        // call would put it in the results twice.
        if (e != 0 || format <= 2)
          gestion.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts, resultats,
                       Type_increment_dans_liste(liste, e), e, listeGrandeurs, liste_vecteurs_globaux);
      }
      gestion.Contexte_fin_visualisation();
    }
    if (Affiche_si(0, 2))
      std::cout << t.fermeture;
  }
  catch (...)
  {
    // This comes before the messages: when the exception in flight is one that RelanceSiSortie
    // rethrows, it leaves at once and is not reported as a mere writing error. Other exceptions
    // end here, so a failed visualisation does not stop the program.
    RelanceSiSortie();
    if (ParaGlob::NiveauImpression() >= 1)
      std::cout << "\n **** warning: erreur en ecriture pour la visualisation interactive via le format " << t.nom;
    if (gmsh ? Affiche_si(0, 2) : Affiche_si(3, 2))
      std::cout << t.appel;
    std::cout << std::endl;
  }
}

// The five entry points below only pair a manager with its format number and pass their arguments
// on in the same order. The pair must stay matched, as the compiler checks the type of the manager
// but not the number.
void Algori::Visu_vrml(ParaGlob* pg, LesMaillages* lm, LesReferences* lr, LesCourbes1D* lc, LesFonctions_nD* lf,
                       LesLoisDeComp* ll, DiversStockage* ds, Charge* ch, LesCondLim* cl, LesContacts* co,
                       Resultats* re)
{
  Visu_interactif(visualise, 0, pg, lm, lr, lc, lf, ll, ds, ch, cl, co, re);
}

// Format 1 opens a single file and, like vrml, treats increment 0 as an ordinary member of the
// list, without a refresh before drawing.
void Algori::Visu_maple(ParaGlob* pg, LesMaillages* lm, LesReferences* lr, LesCourbes1D* lc, LesFonctions_nD* lf,
                        LesLoisDeComp* ll, DiversStockage* ds, Charge* ch, LesCondLim* cl, LesContacts* co,
                        Resultats* re)
{
  Visu_interactif(visualise_maple, 1, pg, lm, lr, lc, lf, ll, ds, ch, cl, co, re);
}

// Format 2 sits between the two groups: increment 0 is drawn from the list as for vrml and maple,
// but the data are refreshed before each drawing as for Gid and Gmsh.
void Algori::Visu_geomview(ParaGlob* pg, LesMaillages* lm, LesReferences* lr, LesCourbes1D* lc,
                           LesFonctions_nD* lf, LesLoisDeComp* ll, DiversStockage* ds, Charge* ch, LesCondLim* cl,
                           LesContacts* co, Resultats* re)
{
  Visu_interactif(visualise_geomview, 2, pg, lm, lr, lc, lf, ll, ds, ch, cl, co, re);
}

// Format 3 draws increment 0 before the list and skips it inside the list.
void Algori::Visu_Gid(ParaGlob* pg, LesMaillages* lm, LesReferences* lr, LesCourbes1D* lc, LesFonctions_nD* lf,
                      LesLoisDeComp* ll, DiversStockage* ds, Charge* ch, LesCondLim* cl, LesContacts* co,
                      Resultats* re)
{
  Visu_interactif(visualise_Gid, 3, pg, lm, lr, lc, lf, ll, ds, ch, cl, co, re);
}

// Format 4 follows the same path as Gid, with a result directory to create and one list of checked
// quantity names to pass when the files are opened.
void Algori::Visu_Gmsh(ParaGlob* pg, LesMaillages* lm, LesReferences* lr, LesCourbes1D* lc, LesFonctions_nD* lf,
                       LesLoisDeComp* ll, DiversStockage* ds, Charge* ch, LesCondLim* cl, LesContacts* co,
                       Resultats* re)
{
  Visu_interactif(visualise_Gmsh, 4, pg, lm, lr, lc, lf, ll, ds, ch, cl, co, re);
}

// ------------------------------------------------------------------ .CVisu and output during the calculation

namespace
{
// The two keywords frame the orders. They are looked for anywhere inside the filtered record, so a
// record that merely contains one of them counts as the keyword.
const char* const debut_CVisu = "debut_fichier_commande_visu";
const char* const fin_CVisu = "fin_fichier_commande_visu";
}  // namespace

// Turns a quantity name into a piece of file name. An empty name or one containing two dots in a
// row is refused; otherwise both kinds of slash become underscores. For instance "a/b" gives "a_b"
// and returns true, while "a..b" returns false.
bool Algori::Nom_grandeur_Gmsh_sur(const std::string& nom, std::string& nom_sur)
{
  // Cleared first, so that a refusal leaves an empty result and not the value of an earlier call.
  nom_sur.clear();
  if (nom.empty() || nom.find("..") != std::string::npos)
    return false;
  nom_sur = nom;
  for (char& c : nom_sur)
    if (c == '/' || c == '\\')
      c = '_';
  return true;
}

std::list<std::string> Algori::Noms_Gmsh_surs() const
{
  // the quantity names become parts of file paths: none may leave the directory
  std::list<std::string> noms;
  // A refused name is reported and left out, and the others keep their order. The list can
  // therefore be shorter than the one held by visualise_Gmsh, so positions in the two lists need
  // not match.
  for (const std::string& q : visualise_Gmsh.NomsTousLesGrandeursSortie())
  {
    std::string sur;
    if (Nom_grandeur_Gmsh_sur(q, sur))
      noms.push_back(sur);
    else
      std::cout << "\n **** warning: nom de grandeur " << q
                << " refuse pour un nom de fichier Gmsh, pas de sortie pour cette grandeur ";
  }
  return noms;
}

// True as soon as one of the five managers has a valid format. VisuAuFilDuCalcul relies on it to
// record the time of an output only when some format could have drawn it.
bool Algori::Un_format_valide() const
{
  return visualise.Visu_vrml_valide() || visualise_maple.Visu_maple_valide() ||
         visualise_geomview.Visu_geomview_valide() || visualise_Gid.Visu_Gid_valide() ||
         visualise_Gmsh.Visu_Gmsh_valide();
}

// Three independent reasons make an output due: the control parameters allow it for this
// increment, given the time of the last output; the output of the current state was requested; or
// the debug mode is on. The request is one-shot, as VisuAuFilDuCalcul clears it after serving it.
bool Algori::SortieFilCalculDue(int num, bool dernier) const
{
  return pa.SauvegardeFilCalculAutorisee(num, tempsDerniereSortieFilCalcul, dernier) ||
         pa.EtatSortieEtatActuelDansCVisu() || mode_debug != 0;
}

void Algori::Rafraichit_avant_visu(LesMaillages* lesMail, Charge* charge, LesCondLim* lesCondLim,
                                   LesContacts* lesContacts)
{
  // The three objects are dereferenced together, so the CPU times are passed on only when all of
  // them exist. The mesh part below does not depend on them and runs on its own condition.
  if (lesCondLim != nullptr && charge != nullptr && lesContacts != nullptr)
    Temps_CPU_KVpp_to_lesTempsCpu(*lesCondLim, *charge, *lesContacts);
  if (lesMail != nullptr)
  {
    // The global quantities are brought to the nodes first, then the nodes turn their components
    // into vectors. Callers run this after reading an increment and before Visu, so that what is
    // drawn belongs to the current state.
    Passage_aux_noeuds_grandeurs_globales(lesMail);
    lesMail->PassageInterneDansNoeud_composantes_vers_vectorielles();
  }
}

// Hands the records between the two keywords to the five managers, each of which picks out its own
// orders. Errors are printed and noted in the UtilLecture object instead of being thrown on, so a
// caller that must not continue has to test Erreur_CVisu afterwards. The other caller of the
// during-calculation output, VisuAuFilDuCalcul, carries on without that test.
void Algori::Lecture_blocs_CVisu(const char* nom_appel, bool au_fil_du_calcul)
{
  UtilLecture& lec = *entreePrinc;
  try
  {
    // The file is moved back to the start keyword, whatever was searched before, and the next call
    // steps past it. The result is not tested here because the callers have already checked that
    // the keyword exists.
    lec.PositionEtExisteCVisu(debut_CVisu);
    lec.NouvelleDonneeCVisu();
    while (lec.ligne_filtree_CVisu.find(fin_CVisu) == std::string::npos)
    {
      // The position is noted before the managers are tried. If all five leave it unchanged,
      // nobody consumed the record: with 120 before and 120 after, the record is reported and the
      // next one read. With 120 before and 300 after, a block was read and the loop simply goes on
      // with the record now current.
      const std::streampos avant = lec.Ent_CommandeVisu()->tellg();
      visualise.Lecture_parametres_OrdreVisu(lec);
      visualise_maple.Lecture_parametres_OrdreVisu(lec);
      visualise_geomview.Lecture_parametres_OrdreVisu(lec);
      visualise_Gid.Lecture_parametres_OrdreVisu(lec);
      visualise_Gmsh.Lecture_parametres_OrdreVisu(lec);
      // a record that opens no block (a stray line) is passed over, else the reading
      // would turn on it for ever; it is named, as a block whose opening keyword is
      // missing or misspelt leaves its records there
      if (lec.Ent_CommandeVisu()->tellg() == avant &&
          lec.ligne_filtree_CVisu.find(fin_CVisu) == std::string::npos)
      {
        // The number and text printed are those of the record still in memory, so the message must
        // be built before the next record is read, which would replace both.
        std::string record = lec.ligne_filtree_CVisu;
        // Trailing blanks are removed from a copy only; the record the managers look at is left
        // untouched.
        while (!record.empty() && (record.back() == ' ' || record.back() == '\t'))
          record.pop_back();
        std::cout << "\n **** warning: enregistrement hors de tout bloc de format, ligne " << lec.Num_ligne_CVisu()
                  << " du fichier " << lec.Racine_visu() << ".CVisu : " << record << " , on passe a la suite";
        lec.NouvelleDonneeCVisu();
      }
    }
  }
  catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
  {
    // Code 1 is the end of the file met before the end keyword. Code 0 gets its own message only
    // for the output during the calculation; in a replay it falls into the general case below.
    if (e.code == 1)
      std::cout << "\n **** fin du fichier de commande de visualisation, atteinte sans le mot cle"
                << " fin_fichier_commande_visu ! "
                << "\n normalement ce mot cle doit finir le fichier, on continue quand meme, mais"
                << "\n il y a peut-etre un probleme";
    else if (e.code == 0 && au_fil_du_calcul)
      std::cout << "\n **** erreur en ouverture du fichier ";
    else
      std::cout << "\n **** ERREUR en lecture du fichier de  commande de visualisation "
                << "\n on continue quand meme, mais il y aura peut-etre un probleme de coherence pour la suite";
    if (Affiche_si(3, 2))
      std::cout << nom_appel;
    // the blocks after this point are not read
    lec.Erreur_ordre_CVisu(e.code == 1 ? fin_CVisu : "");
  }
  catch (...)
  {
    // An exception that RelanceSiSortie rethrows must pass through before it is taken for a
    // reading error. The rest is noted like the errors above, so the callers that test
    // Erreur_CVisu see it too.
    RelanceSiSortie();
    std::cout << "\n **** ERREUR inconnuee en lecture du fichier de  commande de visualisation "
              << "\n on continue quand meme, mais il y aura peut-etre un probleme de coherence pour la suite";
    if (Affiche_si(3, 2))
      std::cout << nom_appel;
    lec.Erreur_ordre_CVisu("");
  }
}

namespace
{
// The words of line n (from 1) of a file, its comment and its outer blanks cut; empty when
// the file or the line cannot be read.
std::string Mots_de_la_ligne(const std::string& fichier, int n)
{
  // The file is opened again through a separate stream, so the position of the reading in progress
  // is not disturbed by the search for the text of a line.
  std::ifstream f(fichier);
  std::string ligne;
  // Reads n lines and keeps the last one. If the file has fewer, a getline fails and the function
  // returns an empty text; a last line without a newline is still accepted, as reaching the end
  // after some characters is not a failure.
  for (int i = 0; i < n && f; ++i)
    std::getline(f, ligne);
  if (!f)
    return "";
  // Without a comment sign, find returns npos and substr keeps the whole line.
  ligne = ligne.substr(0, ligne.find('#'));
  const std::size_t debut = ligne.find_first_not_of(" \t\r");
  if (debut == std::string::npos)
    return "";
  // The length is last minus first plus one. With "  ordre 3 # note" the cut leaves "  ordre 3 ",
  // the first word starts at 2, the last character is at 8, and the 7 characters "ordre 3" are
  // returned.
  ligne = ligne.substr(debut, ligne.find_last_not_of(" \t\r") - debut + 1);
  constexpr std::size_t kLongueurMax = 200;
  // Bounds the message: a line of 500 characters gives its first 200 followed by " ...", hence 204
  // in all.
  if (ligne.size() > kLongueurMax)
    ligne = ligne.substr(0, kLongueurMax) + " ...";
  return ligne;
}

// Stops the run on the .CVisu of the output during the calculation: its name, the line
// (0: none) and the order (empty: a line that could not be read; absent: a keyword of the
// file's frame missing).
[[noreturn]] void Arret_CVisu(const std::string& fichier, int ligne, const std::string& ordre, bool absent = false,
                              bool rejeu = false)
{
  std::cout << "\n *** erreur dans le fichier de commande de visualisation " << fichier;
  if (ligne > 0)
    std::cout << ", ligne " << ligne;
  // The cases exclude each other and absent comes first, since a missing keyword also arrives with
  // a name in ordre. When neither an order nor a line is known, the message stops at the file
  // name.
  if (absent)
    std::cout << ", ordre " << ordre << " : le mot cle est absent";
  else if (!ordre.empty())
    std::cout << ", ordre " << ordre << " : l'ordre ne peut pas etre lu";
  else if (ligne > 0)
    std::cout << " : la ligne ne peut pas etre lue";
  // The text of the line is shown only for an order that could not be read. For a missing keyword
  // the line is just where the search ended, and its words would mislead.
  if (!absent && !ordre.empty() && ligne > 0)
  {
    const std::string mots = Mots_de_la_ligne(fichier, ligne);
    if (!mots.empty())
      std::cout << "\n enregistrement lu : " << mots;
  }
  // Only the consequence differs: either the replay cannot be done, or the calculation stops
  // before its first increment.
  if (rejeu)
    std::cout << "\n le rejeu des increments sauvegardes (lectureCommandesVisu) ne peut pas se faire " << std::endl;
  else
    std::cout << "\n la sortie au fil du calcul est demandee (FREQUENCE_SORTIE_FIL_DU_CALCUL) :"
              << " le calcul s'arrete avant son premier increment " << std::endl;
  // The function is declared as not returning, and its callers have no code to handle a return;
  // this call must therefore never come back.
  Sortie(1);
}
}  // namespace

void Algori::Lecture_CVisu_avant_calcul(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                        LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                                        LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  // Does nothing when no output during the calculation is asked for, when the file has already
  // been read, or without an input reader. It can thus be called more than once without
  // initialising the managers again.
  if (!pa.Sortie_fil_calcul() || cvisu_lu_avant_calcul || entreePrinc == nullptr)
    return;
  UtilLecture& lec = *entreePrinc;
  const std::string fichier = lec.Racine_visu() + ".CVisu";
  // An error left by an earlier reading would otherwise be taken, further down, for an error of
  // this one and stop the run.
  lec.Efface_erreur_CVisu();
  // the frame of the file, read from its start: the start keyword, then the end keyword;
  // the end of the file before either, or a line that cannot be read, stops the run
  lec.Fermeture_CommandeVisu();
  try
  {
    lec.Ouverture_CommandeVisu("lecture");
  }
  catch (UtilLecture::ErrNouvelleDonneeCVisu&)
  {
    std::cout << "\n *** erreur: pas de fichier de commande de visualisation " << fichier << " lisible";
    Arret_CVisu(fichier, 0, "");
  }
  // Remembers which keyword is being looked for, so that the handler can name the missing one. The
  // comparison in the handler is between pointers; it holds because attendu is only ever given one
  // of the two constants.
  const char* attendu = debut_CVisu;
  try
  {
    // A record is read before the first test, because ligne_filtree_CVisu may still hold one from
    // an earlier reading. The second loop tests first, since the record with the start keyword is
    // now the current one.
    do
      lec.NouvelleDonneeCVisu();
    while (lec.ligne_filtree_CVisu.find(debut_CVisu) == std::string::npos);
    attendu = fin_CVisu;
    while (lec.ligne_filtree_CVisu.find(fin_CVisu) == std::string::npos)
      lec.NouvelleDonneeCVisu();
  }
  catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
  {
    if (e.code != 1)
      Arret_CVisu(fichier, lec.Num_ligne_CVisu(), "");
    Arret_CVisu(fichier, attendu == fin_CVisu ? lec.Num_ligne_CVisu() : 0, attendu, true);
  }
  if (Affiche_si(1, 2))
    std::cout << "\n ========  lecture du fichier de commande "
              << "de visualisation  ========\n";
  // No saved increment is offered, because the output during the calculation draws the state in
  // memory and not the one in the base_info file.
  std::list<int> aucun;
  Disponibles(aucun, (lesMail != nullptr) ? lesMail->NbMaillage() : 0, visualise, visualise_maple, visualise_geomview,
              visualise_Gid, visualise_Gmsh);
  // visualise builds the list of increments and the other four receive the same one, so the five
  // formats stay in step. The reference points into what visualise holds, so it is not a private
  // copy.
  const std::list<int>& liste = visualise.List_balaie_init(-1);
  visualise_maple.List_balaie_init(liste);
  visualise_geomview.List_balaie_init(liste);
  visualise_Gid.List_balaie_init(liste);
  visualise_Gmsh.List_balaie_init(liste);
  // The managers are initialised before their orders are read. They receive increment 0 as first
  // increment, and false because nothing has been initialised yet; VisuAuFilDuCalcul later passes
  // true for the same argument.
  visualise.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts, resultats,
                           OrdreVisu::PREMIER_INCRE, 0, listeGrandeurs, liste_vecteurs_globaux, false);
  visualise_maple.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                                 resultats, OrdreVisu::PREMIER_INCRE, 0, listeGrandeurs, liste_vecteurs_globaux,
                                 false);
  visualise_geomview.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                                    resultats, OrdreVisu::PREMIER_INCRE, 0, listeGrandeurs, liste_vecteurs_globaux,
                                    false);
  visualise_Gid.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                               resultats, OrdreVisu::PREMIER_INCRE, 0, listeGrandeurs, liste_vecteurs_globaux, false);
  visualise_Gmsh.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                                resultats, OrdreVisu::PREMIER_INCRE, 0, listeGrandeurs, liste_vecteurs_globaux,
                                false);
  // The passage above checked only the frame; this one moves back to the start keyword and gives
  // the orders to the managers. An error it has noted stops the run just after, before any
  // increment is computed.
  Lecture_blocs_CVisu("\n Algori::VisuAuFilDuCalcul(..", true);
  if (lec.Erreur_CVisu())
    Arret_CVisu(fichier, lec.Ligne_erreur_CVisu(), lec.Ordre_erreur_CVisu());
  if (Affiche_si(2, 2))
    std::cout << "\n ========  fin de la lecture du fichier de commande de visualisation  ========\n";
  // Set last, once the whole file has been accepted. From then on VisuAuFilDuCalcul skips both its
  // own reading and the first initialisation.
  cvisu_lu_avant_calcul = true;
}

// Opens the files of each valid format and writes their start. It needs the orders to have been
// read, since these decide which formats are valid, and it pairs with Fin_formats_valides, which
// applies the same tests: a format whose validity changed in between would get a start without an
// end, or the reverse.
void Algori::Debut_formats_valides(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                   LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                                   LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  UtilLecture& lec = *entreePrinc;
  if (visualise.Visu_vrml_valide())
  {
    lec.Ouverture_fichier_principal_vrml();
    lec.Ouverture_fichier_legende_vrml();
    visualise.Contexte_debut_visualisation();
  }
  if (visualise_maple.Visu_maple_valide())
  {
    lec.Ouverture_fichier_principal_maple();
    visualise_maple.Contexte_debut_visualisation();
  }
  if (visualise_geomview.Visu_geomview_valide())
  {
    lec.Ouverture_fichier_principal_geomview();
    lec.Ouverture_fichier_legende_geomview();
    visualise_geomview.Contexte_debut_visualisation();
  }
  if (visualise_Gid.Visu_Gid_valide())
  {
    lec.Ouverture_fichier_initial_Gid();
    lec.Ouverture_fichier_resultat_Gid();
    visualise_Gid.Contexte_debut_visualisation();
  }
  if (visualise_Gmsh.Visu_Gmsh_valide())
  {
    lec.Ouverture_fichier_initial_Gmsh();
    lec.CreationRepertoireResultat();
    lec.Ouverture_fichier_resultat_Gmsh(Noms_Gmsh_surs());
    visualise_Gmsh.Contexte_debut_visualisation();
  }
  // Gid and Gmsh receive increment 0 here, as first increment, after all the starts have been
  // written. The replay loop therefore leaves increment 0 out for these two formats.
  if (visualise_Gid.Visu_Gid_valide())
    visualise_Gid.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts, resultats,
                       OrdreVisu::PREMIER_INCRE, 0, listeGrandeurs, liste_vecteurs_globaux);
  if (visualise_Gmsh.Visu_Gmsh_valide())
    visualise_Gmsh.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts, resultats,
                        OrdreVisu::PREMIER_INCRE, 0, listeGrandeurs, liste_vecteurs_globaux);
}

// Writes the ends in the same order as the starts. It does not close the files itself.
void Algori::Fin_formats_valides()
{
  // Asked once, so the closing banners are printed for all the valid formats or for none.
  const bool aff = Affiche_si(0, 2);
  if (visualise.Visu_vrml_valide())
  {
    visualise.Contexte_fin_visualisation();
    if (aff)
      std::cout << "\n ======== fin du module de visualisation format vrml  ========\n";
  }
  if (visualise_maple.Visu_maple_valide())
  {
    visualise_maple.Contexte_fin_visualisation();
    if (aff)
      std::cout << "\n ======== fin module de visualisation par fichiers de points au format maple  ========\n";
  }
  if (visualise_geomview.Visu_geomview_valide())
  {
    visualise_geomview.Contexte_fin_visualisation();
    if (aff)
      std::cout << "\n ======== fin du module de visualisation format geomview  ========\n";
  }
  if (visualise_Gid.Visu_Gid_valide())
  {
    visualise_Gid.Contexte_fin_visualisation();
    if (aff)
      std::cout << "\n ======== fin du module de visualisation format Gid  ========\n";
  }
  if (visualise_Gmsh.Visu_Gmsh_valide())
  {
    visualise_Gmsh.Contexte_fin_visualisation();
    if (aff)
      std::cout << "\n ======== fin du module de visualisation format Gmsh  ========\n";
  }
}

// Called for the increments of a calculation. The first call reads the orders if need be and opens
// the files, the next ones draw when an output is due, and the last one writes the ends.
// type_incre is changed for the caller once the first call has succeeded, so the state of the
// sequence is shared between the two sides.
void Algori::VisuAuFilDuCalcul(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D*,
                               LesFonctions_nD*, LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                               LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                               OrdreVisu::EnumTypeIncre& type_incre, int num)
{
  // Declared before any return, so its lifetime covers every way out of the function, early
  // returns and exceptions included.
  ComptageCPU compteur(tempsSortieFilCalcul);
  try
  {
    if (num == 0 || !pa.Sortie_fil_calcul())
      return;
    UtilLecture& lec = *entreePrinc;
    // read before the first increment: the managers already have their orders
    const bool deja_lu = cvisu_lu_avant_calcul;
    // Only a first call without an earlier reading comes here. The start keyword is checked before
    // the managers are touched; if it is missing, the pending request is dropped and the
    // calculation goes on without this output.
    if (type_incre == OrdreVisu::PREMIER_INCRE && !deja_lu)
    {
      if (!lec.PositionEtExisteCVisu(debut_CVisu))
      {
        std::cout << "\n erreur en lecture du fichier de commande, "
                  << " on ne trouve pas le mot clee de debut de fichier"
                  << " <debut_fichier_commande_visu>, le fichier est non valide"
                  << "\n VisuAuFilDuCalcul(...";
        pa.ChangeSortieEtatActuelDansCVisu(false);
        return;
      }
      if (Affiche_si(1, 2))
        std::cout << "\n ========  lecture du fichier de commande "
                  << "de visualisation  ========\n";
      std::list<int> aucun;
      Disponibles(aucun, (lesMail != nullptr) ? lesMail->NbMaillage() : 0, visualise, visualise_maple, visualise_geomview,
                  visualise_Gid, visualise_Gmsh);
    }
    const bool dernier = (type_incre == OrdreVisu::DERNIER_INCRE);
    // the end of a run that drew nothing (a restart from its last increment computes
    // nothing): no file was opened, and those of the run it continues are left as they are
    if (dernier && !formats_fil_ouverts)
    {
      // The end is still recorded and the request cleared, so that the state is the same as after
      // a normal last call.
      fin_sorties_fil_calcul = true;
      pa.ChangeSortieEtatActuelDansCVisu(false);
      return;
    }
    const bool due = SortieFilCalculDue(num, dernier);
    // A first increment goes on even when nothing is due, because the orders must be read and the
    // files opened at that point. Its drawing is then left out by the test further down.
    if (!due && type_incre != OrdreVisu::PREMIER_INCRE)
      return;
    // a second call at the time already drawn draws nothing; the final call still goes
    // on so that the ends of the output files are written
    const double temps = pa.Variables_de_temps_specifiques_algo().TempsCourant();
    // Exact equality is meant here, since the stored time is a copy of the same variable. If
    // increment 12 was drawn at time 0.5 and the last call comes at 0.5 too, nothing is drawn
    // again but the ends are written. A num above 999999 is never considered as drawn.
    const bool deja_dessine = (num <= 999999) && (temps == tempsDerniereSortieFilCalcul);
    if (deja_dessine && !dernier)
      return;

    const std::list<int>& liste = visualise.List_balaie_init(-1);
    visualise_maple.List_balaie_init(liste);
    visualise_geomview.List_balaie_init(liste);
    visualise_Gid.List_balaie_init(liste);
    visualise_Gmsh.List_balaie_init(liste);
    // False only for a first call that did not have the file read beforehand. In all other cases
    // the managers already hold their orders and are told not to start from scratch.
    const bool deja_initialise = (type_incre != OrdreVisu::PREMIER_INCRE) || deja_lu;
    // The type given to Initialisation is always the first increment, whatever type_incre says;
    // the real situation is carried by num and by the last argument.
    visualise.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                             resultats, OrdreVisu::PREMIER_INCRE, num, listeGrandeurs, liste_vecteurs_globaux,
                             deja_initialise);
    visualise_maple.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                                   resultats, OrdreVisu::PREMIER_INCRE, num, listeGrandeurs, liste_vecteurs_globaux,
                                   deja_initialise);
    visualise_geomview.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim,
                                      lesContacts, resultats, OrdreVisu::PREMIER_INCRE, num, listeGrandeurs,
                                      liste_vecteurs_globaux, deja_initialise);
    visualise_Gid.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                                 resultats, OrdreVisu::PREMIER_INCRE, num, listeGrandeurs, liste_vecteurs_globaux,
                                 deja_initialise);
    visualise_Gmsh.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                                  resultats, OrdreVisu::PREMIER_INCRE, num, listeGrandeurs, liste_vecteurs_globaux,
                                  deja_initialise);

    if (type_incre == OrdreVisu::PREMIER_INCRE)
    {
      if (!deja_lu)
      {
        // This only checks that the frame is complete. Lecture_blocs_CVisu goes back to the start
        // keyword by itself, so the position left here does not matter.
        if (!lec.PositionEtExisteCVisu(fin_CVisu))
        {
          std::cout << "\n erreur en lecture du fichier de commande, on ne trouve pas le mot clee de fin de fichier"
                    << " <fin_fichier_commande_visu>, le fichier est non valide";
          pa.ChangeSortieEtatActuelDansCVisu(false);
          return;
        }
        Lecture_blocs_CVisu("\n Algori::VisuAuFilDuCalcul(..", true);
        if (Affiche_si(2, 2))
          std::cout << "\n ========  fin de la lecture du fichier de commande de visualisation  ========\n";
      }
      Debut_formats_valides(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                            resultats);
      // Without this flag the last call would take the run for one that drew nothing, and return
      // before writing the ends of the files.
      formats_fil_ouverts = true;
      // The caller's variable is changed, so the next call is no longer a first one: the files
      // would otherwise be opened again on top of the outputs already made.
      type_incre = OrdreVisu::INCRE_COURANT;
    }

    Rafraichit_avant_visu(lesMail, charge, lesCondLim, lesContacts);

    // Both conditions are needed: a first increment can get here without being due, and a last one
    // after its time has already been drawn.
    if (due && !deja_dessine)
    {
      // Each output is announced to the managers as the last increment, since during a calculation
      // the increments that will follow are not known.
      if (visualise.Visu_vrml_valide())
        visualise.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts, resultats,
                       OrdreVisu::DERNIER_INCRE, num, listeGrandeurs, liste_vecteurs_globaux);
      if (visualise_maple.Visu_maple_valide())
        visualise_maple.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                             resultats, OrdreVisu::DERNIER_INCRE, num, listeGrandeurs, liste_vecteurs_globaux);
      if (visualise_geomview.Visu_geomview_valide())
        visualise_geomview.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                                resultats, OrdreVisu::DERNIER_INCRE, num, listeGrandeurs, liste_vecteurs_globaux);
      if (visualise_Gid.Visu_Gid_valide())
        visualise_Gid.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                           resultats, OrdreVisu::DERNIER_INCRE, num, listeGrandeurs, liste_vecteurs_globaux);
      if (visualise_Gmsh.Visu_Gmsh_valide())
        visualise_Gmsh.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                            resultats, OrdreVisu::DERNIER_INCRE, num, listeGrandeurs, liste_vecteurs_globaux);
      ++nb_sorties_fil_calcul;
      // With no valid format the former time is kept, so this passage does not count as a drawing
      // when the next outputs are decided.
      if (Un_format_valide())
        tempsDerniereSortieFilCalcul = temps;
    }
    // The ends come after the possible last drawing. Lowering the flag makes a second final call
    // return early instead of writing the ends twice.
    if (dernier)
    {
      Fin_formats_valides();
      formats_fil_ouverts = false;
      fin_sorties_fil_calcul = true;
    }
    // what was drawn reaches the files now: a failed write stops the run here
    lec.Verif_fichiers_sortie();
    // The request is cleared only once the files have been checked; the handler below also clears
    // it, so a request that failed is not repeated at each following increment.
    pa.ChangeSortieEtatActuelDansCVisu(false);
  }
  catch (...)
  {
    // A stop asked for by the check of the files must not be reduced to a warning, hence the call
    // before any message. For the other exceptions the calculation continues.
    RelanceSiSortie();
    if (Affiche_si(0, 2))
      std::cout << "\n **** warning: erreur en ecriture pour la visualisation au fil du calcul";
    if (Affiche_si(3, 2))
      std::cout << "\n Algori::VisuAuFilDuCalcul(..";
    std::cout << std::endl;
    pa.ChangeSortieEtatActuelDansCVisu(false);
  }
}

// Writes the present orders of the five managers between the start and end keywords, which is the
// frame the reading methods require. A failure is reported and the program goes on, since only the
// command file is concerned.
void Algori::EcritureCommandeVisu()
{
  try
  {
    UtilLecture& lec = *entreePrinc;
    lec.Ouverture_CommandeVisu("ecriture");
    Visualisation::EcritDebut_fichier_OrdreVisu(lec);
    visualise.Ecriture_parametres_OrdreVisu(lec);
    visualise_maple.Ecriture_parametres_OrdreVisu(lec);
    visualise_geomview.Ecriture_parametres_OrdreVisu(lec);
    visualise_Gid.Ecriture_parametres_OrdreVisu(lec);
    visualise_Gmsh.Ecriture_parametres_OrdreVisu(lec);
    Visualisation::EcritFin_fichier_OrdreVisu(lec);
    lec.Fermeture_CommandeVisu();
  }
  catch (...)
  {
    RelanceSiSortie();
    std::cout << "\n **** ERREUR en ecriture du fichier de  commande de visualisation "
              << "\n on continue quand meme";
    if (Affiche_si(3, 2))
      std::cout << "\n Algori::EcritureCommandeVisu(..";
  }
}

// Replays saved increments from the command file in two passes: the first reads each increment so
// that the managers can be initialised, then the orders are read, and the second pass reads the
// increments again to draw them. Unlike the output during the calculation, nothing is skipped
// silently: a missing file, keyword or increment, or an unreadable order, ends the run.
void Algori::LectureCommandeVisu(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                 LesCourbes1D* lesCourbes, LesFonctions_nD* lesFonctions, LesLoisDeComp* lesLois,
                                 DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                 LesContacts* lesContacts, Resultats* resultats)
{
  UtilLecture& lec = *entreePrinc;
  const std::string fichier = lec.Racine_visu() + ".CVisu";
  // a replay asked for draws what its file says, or stops naming what it cannot read
  try
  {
    lec.Ouverture_CommandeVisu("lecture");
  }
  catch (UtilLecture::ErrNouvelleDonneeCVisu&)
  {
    std::cout << "\n *** erreur: pas de fichier de commande de visualisation " << fichier << " lisible";
    Arret_CVisu(fichier, 0, "", false, true);
  }
  // Clears what an earlier reading may have noted, as the error state is tested twice below, after
  // the blocks and in the handler.
  lec.Efface_erreur_CVisu();
  try
  {
    if (!lec.PositionEtExisteCVisu(debut_CVisu))
      Arret_CVisu(fichier, 0, debut_CVisu, true, true);
    if (Affiche_si(0, 2))
      std::cout << "\n ========  lecture du fichier de commande de visualisation  ========\n";
    // The replay offers the increments really present in the base_info file, where the output
    // during the calculation offers none.
    lec.Ouverture_base_info("lecture");
    std::list<int> disponibles = lec.Liste_increment();
    Disponibles(disponibles, (lesMail != nullptr) ? lesMail->NbMaillage() : 0, visualise, visualise_maple,
                visualise_geomview, visualise_Gid, visualise_Gmsh);

    // The presence of a list of increments in the command file decides the argument: 0 when there
    // is one, -1 otherwise. The search moves the reading position, which is harmless because
    // Lecture_blocs_CVisu returns to the start keyword.
    const bool bloc_increments = lec.PositionEtExisteCVisu("debut_list_increment");
    // A copy, not a reference: the orders read later may change the list held by visualise, while
    // this one serves only for the initialisation.
    const std::list<int> liste = visualise.List_balaie_init(bloc_increments ? 0 : -1);
    visualise_maple.List_balaie_init(liste);
    visualise_geomview.List_balaie_init(liste);
    visualise_Gid.List_balaie_init(liste);
    visualise_Gmsh.List_balaie_init(liste);
    if (liste.empty())
    {
      // nothing of what was asked can be drawn
      std::cout << "\n ****************************************************"
                << "\n **** aucun increment enregistre a visualiser ! *****"
                << "\n ****************************************************\n"
                << "\n le rejeu des increments sauvegardes (lectureCommandesVisu) ne peut pas se faire " << std::endl;
      Sortie(1);
    }
    for (int e : liste)
    {
      const OrdreVisu::EnumTypeIncre type = Type_increment_dans_liste(liste, e);
      if (e != 0)
      {
        // The position is tested before anything is read. An increment that is listed but not
        // found stops the replay, as reading on would fill the mesh with the wrong state.
        if (!lec.Positionnement_base_info(e))
        {
          std::cout << "\n ****************************************************"
                    << "\n on n'a pas trouve l'increment= " << e << " ???"
                    << "\n on ne peut pas continuer la visualisation ! "
                    << "\n ****************************************************"
                    << "\n le rejeu des increments sauvegardes (lectureCommandesVisu) ne peut pas se faire "
                    << std::endl;
          Sortie(1);
        }
        // Same convention as in Visu_interactif: the minus sign goes with a file already
        // positioned on the increment.
        Lecture_base_info(2, lesMail, lesRef, lesCourbes, lesFonctions, lesLois, divStock, charge, lesCondLim,
                          lesContacts, resultats, -e);
      }
      else
        Temps_increment_zero(paraGlob);
      visualise.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                               resultats, type, e, listeGrandeurs, liste_vecteurs_globaux, false);
      visualise_maple.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim,
                                     lesContacts, resultats, type, e, listeGrandeurs, liste_vecteurs_globaux, false);
      visualise_geomview.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim,
                                        lesContacts, resultats, type, e, listeGrandeurs, liste_vecteurs_globaux,
                                        false);
      visualise_Gid.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                                   resultats, type, e, listeGrandeurs, liste_vecteurs_globaux, false);
      visualise_Gmsh.Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                                    resultats, type, e, listeGrandeurs, liste_vecteurs_globaux, false);
    }
    // The end keyword is checked before the blocks are read, so a truncated file is named as such
    // and not as an unreadable order.
    if (!lec.PositionEtExisteCVisu(fin_CVisu))
      Arret_CVisu(fichier, 0, fin_CVisu, true, true);
    Lecture_blocs_CVisu("\n Algori::LectureCommandeVisu(..", false);
    // Lecture_blocs_CVisu lets the program continue after an error; in a replay this test turns
    // the error into a stop, before any output file is opened.
    if (lec.Erreur_CVisu())
      Arret_CVisu(fichier, lec.Ligne_erreur_CVisu(), lec.Ordre_erreur_CVisu(), false, true);
    if (Affiche_si(0, 2))
      std::cout << "\n ========  fin de la lecture du fichier de commande de visualisation  ========\n";

    // Taken again after the orders have been read, since these may have changed the increments to
    // draw.
    const std::list<int> a_dessiner = visualise.List_balaie();
    if (visualise.Visu_vrml_valide() || visualise_maple.Visu_maple_valide() ||
        visualise_geomview.Visu_geomview_valide() || visualise_Gid.Visu_Gid_valide() ||
        visualise_Gmsh.Visu_Gmsh_valide())
    {
      // The initialisation left the time of the last increment read. Gid and Gmsh draw increment 0
      // inside Debut_formats_valides, so the time has to be put back to zero before that call.
      if (visualise_Gid.Visu_Gid_valide() || visualise_Gmsh.Visu_Gmsh_valide())
        Temps_increment_zero(paraGlob);
      // a replay is a new output: the files of the calculation are started afresh
      if (visualise_Gmsh.Visu_Gmsh_valide())
      {
        // These files may still be open from the calculation. They are closed before
        // Debut_formats_valides opens them, so that the replay does not write after the earlier
        // results.
        lec.Fermeture_fichier_initial_Gmsh();
        lec.Fermeture_TousLesFichiersResultats_Gmsh();
      }
      if (visualise_Gid.Visu_Gid_valide())
      {
        lec.Fermeture_fichier_initial_Gid();
        lec.Fermeture_fichier_resultat_Gid();
      }
      if (visualise.Visu_vrml_valide())
      {
        lec.Fermeture_fichier_principal_vrml();
        lec.Fermeture_fichier_legende_vrml();
      }
      if (visualise_geomview.Visu_geomview_valide())
      {
        lec.Fermeture_fichier_principal_geomview();
        lec.Fermeture_fichier_legende_geomview();
      }
      Debut_formats_valides(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                            resultats);
    }
    // With {0, 3, 6} the types are first, current and last. The vrml, maple and geomview formats
    // draw the three increments here; Gid and Gmsh draw only 3 and 6, as 0 was drawn when their
    // files were opened.
    for (int e : a_dessiner)
    {
      const OrdreVisu::EnumTypeIncre type = Type_increment_dans_liste(a_dessiner, e);
      if (e != 0)
      {
        lec.Fermeture_base_info();
        lec.Ouverture_base_info("lecture");
        Lecture_base_info(2, lesMail, lesRef, lesCourbes, lesFonctions, lesLois, divStock, charge, lesCondLim,
                          lesContacts, resultats, e);
      }
      // Done once per increment for all the formats, after the reading and before the first Visu,
      // so that they all draw the same state.
      Rafraichit_avant_visu(lesMail, charge, lesCondLim, lesContacts);
      if (visualise.Visu_vrml_valide())
        visualise.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts, resultats,
                       type, e, listeGrandeurs, liste_vecteurs_globaux);
      if (visualise_maple.Visu_maple_valide())
        visualise_maple.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                             resultats, type, e, listeGrandeurs, liste_vecteurs_globaux);
      if (visualise_geomview.Visu_geomview_valide())
        visualise_geomview.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                                resultats, type, e, listeGrandeurs, liste_vecteurs_globaux);
      if (e != 0 && visualise_Gid.Visu_Gid_valide())
        visualise_Gid.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                           resultats, type, e, listeGrandeurs, liste_vecteurs_globaux);
      if (e != 0 && visualise_Gmsh.Visu_Gmsh_valide())
        visualise_Gmsh.Visu(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                            resultats, type, e, listeGrandeurs, liste_vecteurs_globaux);
    }
    Fin_formats_valides();
  }
  catch (...)
  {
    // The stops made inside the try block, by Arret_CVisu or Sortie, may come through this
    // handler; passing them on first avoids a second message about an unknown error.
    RelanceSiSortie();
    // an order already found unreadable (its reading may run on to the end of the file)
    // is named with its line
    if (lec.Erreur_CVisu())
      Arret_CVisu(fichier, lec.Ligne_erreur_CVisu(), lec.Ordre_erreur_CVisu(), false, true);
    std::cout << "\n *** erreur inconnue en lecture du fichier de commande de visualisation " << fichier;
    if (Affiche_si(3, 2))
      std::cout << "\n Algori::LectureCommandeVisu(..";
    // No order is known here, so only the last line reached is given, and the run stops as for the
    // other errors of a replay.
    Arret_CVisu(fichier, lec.Num_ligne_CVisu(), "", false, true);
  }
}

// Places an increment in a list by its value, not by its position. The empty list is tested first
// because front() and back() need an element. The first place wins over the last: in the list {7},
// 7 is a first increment and never a last one.
OrdreVisu::EnumTypeIncre Algori::Type_increment_dans_liste(const std::list<int>& liste, int e)
{
  if (liste.empty() || e == liste.front())
    return OrdreVisu::PREMIER_INCRE;
  if (e == liste.back())
    return OrdreVisu::DERNIER_INCRE;
  return OrdreVisu::INCRE_COURANT;
}

// Puts the time back to zero for increment 0, which the callers do not read from the base_info
// file. The parameters are changed in all cases, the global copy only when paraGlob exists.
void Algori::Temps_increment_zero(ParaGlob* paraGlob)
{
  pa.Modif_Temps(0.);
  if (paraGlob != nullptr)
    paraGlob->Mise_a_jour_TEMPS_COURANT();
}
