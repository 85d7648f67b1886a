/*
 * Handles the order that shows the initial boundaries: its console dialogue, its drawing at
 * increment 0 and its parameter block in the .CVisu file. The general class holds the options and
 * the dialogue but only prints a notice when executed; the geomview class draws the facets and
 * reads or writes the block. Dialogue and block reading change the same flags and colours, which
 * the drawing and the writing then use. A reading that fails by exception puts the earlier options
 * back, whereas a single bad value costs only that value.
 */
#include "output/geomview/Frontiere_initiale.h"

#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include "containers/Tableau.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "mesh/LesMaillages.h"
#include "output/geomview/Objets_geomview.h"

namespace
{
const char* const kDemandeCouleur = "\n couleur au standard RGB (trois réels entre 0 et 1) ?  ";
}  // namespace

Frontiere_initiale::Frontiere_initiale()
  : OrdreVisu("..............................frontieres initiales", "visualisation des frontieres initiales", "fri")
{
}

void Frontiere_initiale::ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*,
                                  LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                                  UtilLecture&, EnumTypeIncre, int incre, bool,
                                  const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&)
{
  // An active order without a drawing of its own reports this once, at increment 0, and stays
  // quiet at the later increments.
  if (actif && incre == 0)
    std::cout << "\n *** ordre actuellement non defini *** " << "\n Frontiere_initiale::ExeOrdre( .... "
              << std::endl;
}

void Frontiere_initiale::ChoixOrdre()
{
  std::cout << "\n ----> préparation de la visualisation des frontieres initiales"
            << "\n  paramètre par défaut ? : affichage en filaire, couleur magenta,"
            << "\n                           et  affichage des facettes, couleur violet,"
            << " \n                          pas d'affichage de numéros. "
            << "   (rep 'o' ou 'f') pour accepter ces paramètres sinon autre " << "\n reponse ? ";
  // Accepting leaves the flags and colours as they stand, which may be values set earlier by this
  // dialogue or by a .CVisu block, since nothing is reset here.
  const std::string rep = lect_return_defaut(true, "o");
  if (rep != "o")
  {
    // Each choice acts on the members at once. There is no cancelling: leaving with 0 keeps
    // everything changed so far.
    for (;;)
    {
      try
      {
        std::cout << "\n (0) fin modif" << "\n (1) en fillaire?                       (2) affichage des facettes ?  "
                  << "\n (3) affichage des numéros ?            (4) couleur pour le filaire "
                  << "\n (5) couleur pour les facettes          (6) couleur pour les numeros" << "\n \n reponse ? ";
        const std::string choix = lect_return_defaut(false, "0");
        // This word must be tested before ChangeEntier, which expects a number.
        if (choix == "fin_prog")
          Sortie(1);
        const int num = ChangeEntier(choix);
        if (num == 0)
          break;
        // After this check and the test for 0, num lies between 1 and 6, so the default branch of
        // the switch serves choice 6 alone.
        if (num < 0 || num > 6)
        {
          std::cout << "\n Erreur on attendait un entier entre 0 et 6 !!, " << "\n redonnez une bonne valeur"
                    << "\n ou taper fin_prog pour arreter le programme";
          continue;
        }
        switch (num)
        {
          case 1:
            std::cout << "\n en fillaire (par defaut rep 'o') " << "ou pas de filaire (rep autre) ? ";
            filaire = (lect_return_defaut(true, "o") == "o");
            break;
          case 2:
            std::cout << "\n affichage des facettes (par defaut rep 'o') " << "ou pas de facette (rep autre) ? ";
            surface = (lect_return_defaut(true, "o") == "o");
            break;
          case 3:
            std::cout << "\n affichage des numéros (non par defaut  rep 'o') "
                      << "ou on veut l'affichage des numéros (rep autre) ? ";
            // The sense is reversed compared with choices 1 and 2: here o, the default, means no
            // numbers, and another answer turns them on.
            numero = (lect_return_defaut(true, "o") != "o");
            break;
          case 4:
            std::cout << "\n couleur pour le filaire au standard RGB : par defaut mgenta (rep 'o') ";
            // The answer o assigns the default triple again, whatever colour was held before;
            // another answer has three reals read from the console.
            if (lect_return_defaut(true, "o") == "o")
              couleurs_filaires = {{0.425, 0., 0.425}};
            else
              Mail_initiale_vrml::LectureCouleurConsole(couleurs_filaires, kDemandeCouleur);
            break;
          case 5:
            std::cout << "\n couleur au standard RGB pour les facettes : par defaut violet (rep 'o') ";
            if (lect_return_defaut(false, "o") == "o")
              couleurs_surfaces = {{1., 0., 1.}};
            else
              Mail_initiale_vrml::LectureCouleurConsole(couleurs_surfaces, kDemandeCouleur);
            break;
          default:
            std::cout << "\n couleur au standard RGB pour les numeraos : par defaut jaune (rep 'o') ";
            if (lect_return_defaut(false, "o") == "o")
              couleurs_numeros = {{1., 1., 0.}};
            else
              Mail_initiale_vrml::LectureCouleurConsole(couleurs_numeros, kDemandeCouleur);
            break;
        }
      }
      catch (...)
      {
        // The try block also encloses the Sortie call for fin_prog, so this call has to come
        // before the retry message. Other exceptions bring the menu back with the earlier choices
        // intact.
        RelanceSiSortie();
        std::cout << "\n Erreur on attendait un des mots clés proposés !!, " << "\n redonnez une bonne valeur"
                  << "\n ou taper fin_prog pour arreter le programme";
      }
    }
  }
  // Both paths end here, with the defaults accepted or the menu finished, so the general part of
  // the choice is made in either case.
  OrdreVisu::ChoixOrdre();
}

void Frontiere_initiale_geomview::ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages* lesMail, bool,
                                           LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                                           LesContacts*, Resultats*, UtilLecture& entreePrinc, EnumTypeIncre,
                                           int incre, bool, const std::map<std::string, const double*>&,
                                           const List_io<TypeQuelconque>&)
{
  // Boundaries are drawn for the starting state only, so later increments add nothing to the file
  // and do not even ask for the stream.
  if (!actif || incre != 0 || lesMail == nullptr)
    return;
  std::ostream& sort = *entreePrinc.Sort_princ_geomview();
  for (int im = 1; im <= tab_mail.Taille(); ++im)
  {
    const int n = tab_mail(im);
    if (surface || filaire || numero)
    {
      sort << "\n # ===================================================="
           << "\n # |      dessin des frontieres du maillage initiale  |"
           << "\n # ====================================================";
      // The boundary elements have to exist before ListFrontiere is read below, so they are
      // created here, once the options show that something is wanted.
      lesMail->CreeElemFront();
    }
    if (surface)
    {
      sort << "\n # ----------------------------------------------------------------------"
           << "\n # dessin des facettes des elements de la frontiere du maillage initiale";
      sort << "\n" << " " << "(geometry facettes-frontiere-maillage0  {OFF";
      // The entry of a mesh may be null. The triangle table then stays empty and the OFF object is
      // still written, with the mesh's points and no facet.
      std::list<Front>* front = lesMail->ListFrontiere()(n);
      std::vector<Objets_geomview::Triangle> triangles;
      if (front != nullptr)
        triangles = Objets_geomview::Triangles_frontiere(*front, " \n Frontiere_initiale_geomview::ExeOrdre(... ");
      // The points are those of the whole mesh and not just of its boundary.
      Objets_geomview::Corps_OFF(sort, Objets_geomview::Points_initiaux(*lesMail, n), triangles,
                                 couleurs_surfaces);
      sort << "\n # fin du dessin des facettes des elements de la frontiere du maillage initial"
           << "\n # --------------------------------------------------------------------------\n";
    }
  }
  sort << std::endl;
}

// Writes the block that Lecture_parametres_OrdreVisu reads back: opening keyword, general line,
// one keyword per record with its values, closing keyword. A keyword changed here must change in
// the reader too, or the record will be reported as unknown.
void Frontiere_initiale_geomview::Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  std::ostream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n #  ----------------------------- definition des parametres des frontieres initiales: ---------------- "
       << "\n debut_frontiere_initiale  #  un mot cle de debut de liste ";
  // The general line has to come directly after the opening keyword, because the reader calls its
  // counterpart before it looks for any option.
  Ecrit_para_OrdreVisu_general(entreePrinc);
  // Flags are written as 1 or 0, the only two values the reader accepts.
  sort << "\n # les parametres avec des valeurs: (sur une meme ligne) "
       << "\n en_filaire " << (filaire ? 1 : 0) << " # en_filaire  <0 ou 1> (indique si l'on veut le dessin en filaire)"
       << "\n surface " << (surface ? 1 : 0)
       << " # surface  <0 ou 1> (indique si l'on veut le dessin des faces ou surfaces)"
       << "\n les_numeros " << (numero ? 1 : 0) << " # numero  <0 ou 1> (indique si l'on veut le dessin des numeros)"
       << "\n # couleurs_filaires_RGB  <3 réels> (indique la couleur en RGB du trace filaire)"
       << "\n couleurs_filaires_RGB " << couleurs_filaires[0] << " " << couleurs_filaires[1] << " "
       << couleurs_filaires[2]
       << "\n # couleurs_surfaces_RGB  <3 réels> (indique la couleur en RGB du trace des surfaces)"
       << "\n couleurs_surfaces_RGB " << couleurs_surfaces[0] << " " << couleurs_surfaces[1] << " "
       << couleurs_surfaces[2]
       << "\n # couleurs_numeros_RGB  <3 réels> (indique la couleur en RGB du trace des numeros)"
       << "\n couleurs_numeros_RGB " << couleurs_numeros[0] << " " << couleurs_numeros[1] << " " << couleurs_numeros[2]
       << "\n fin_frontiere_initiale " << " #   le mot cle de fin  \n";
}

namespace
{
// The reader and Mot_debut_CVisu use these constants, but Ecriture_parametres_OrdreVisu spells
// both words inside its text, so a change must be made in both places.
const char* const kDebutFri = "debut_frontiere_initiale";
const char* const kFinFri = "fin_frontiere_initiale";
}  // namespace

void Frontiere_initiale_geomview::Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  // A record without the keyword belongs to another order: it is left unread and the options do
  // not change.
  if (entreePrinc.ligne_filtree_CVisu.find(kDebutFri) == std::string::npos)
    return;
  // Copy of the options before the block, needed because the records below are applied one by one
  // as they are read.
  const Frontiere_initiale sauve(*this);
  try
  {
    std::string mot;
    *entreePrinc.flot_donnee_CVisu >> mot;
    // The search above accepts the keyword anywhere in the record, while this test wants it as the
    // first word. A record "x debut_frontiere_initiale" is therefore reported and passed over,
    // with no option changed.
    if (mot != kDebutFri)
    {
      std::cout << "\n Erreur en lecture des parametres des frontieres initiales a partir d'un fichier .CVisu,"
                << " le premier enregistrement doit etre le mot clef: debut_frontiere_initiale "
                << " on ne tiens pas compte  des parametres fournies !! ";
      entreePrinc.Erreur_ordre_CVisu(kDebutFri);
      entreePrinc.NouvelleDonneeCVisu();
      return;
    }
    Lect_para_OrdreVisu_general(entreePrinc);
    for (;;)
    {
      // This is a reference to the reader's current record, so each NouvelleDonneeCVisu changes
      // what it shows. The end words of the enclosing block are looked for before any word is
      // extracted, so that the record remains whole for the manager.
      const std::string& ligne = entreePrinc.ligne_filtree_CVisu;
      if (ligne.find("fin_visualisation_geomview") != std::string::npos ||
          ligne.find("fin_fichier_commande_visu") != std::string::npos)
      {
        // the block ends with its manager's: the record is left to the manager
        std::cout << "\n **** warning: bloc debut_frontiere_initiale sans le mot cle fin_frontiere_initiale ";
        entreePrinc.Erreur_ordre_CVisu(kDebutFri);
        return;
      }
      std::istream& flot = *entreePrinc.flot_donnee_CVisu;
      // On an exhausted stream the extraction leaves its target untouched. Without this clearing,
      // an empty record after "surface 1" would be handled as a second surface record.
      mot.clear();
      flot >> mot;
      if (mot == kFinFri)
        break;
      // At most one of the two pointers is set, so a single check per kind of value serves the
      // three flags and the three colours. With both null the record is unknown: it gets a warning
      // and the block goes on.
      bool* drapeau = (mot == "en_filaire") ? &filaire : (mot == "surface") ? &surface
                                                       : (mot == "les_numeros") ? &numero : nullptr;
      Couleur* couleur = (mot == "couleurs_filaires_RGB")   ? &couleurs_filaires
                        : (mot == "couleurs_surfaces_RGB") ? &couleurs_surfaces
                        : (mot == "couleurs_numeros_RGB")  ? &couleurs_numeros
                                                           : nullptr;
      if (drapeau != nullptr)
      {
        std::string v;
        // The value is read as text so that only the exact words 0 and 1 pass. For "surface 2" or
        // a missing value the flag keeps its value and the error is recorded.
        if ((flot >> v) && (v == "0" || v == "1"))
          *drapeau = (v == "1");
        else
        {
          std::cout << "\n **** warning: valeur de " << mot << " non valide (0 ou 1 attendu) : " << v
                    << " , on garde la valeur precedente ";
          entreePrinc.Erreur_ordre_CVisu(kDebutFri);
        }
      }
      else if (couleur != nullptr)
      {
        // The components are read into a local array and assigned only when all three are valid,
        // so a colour is never half changed. The bounds are included: "0 0.5 1" is accepted, while
        // "0.2 0.5 1.4" leaves the former colour.
        double c[3];
        if ((flot >> c[0] >> c[1] >> c[2]) && c[0] >= 0. && c[0] <= 1. && c[1] >= 0. && c[1] <= 1. && c[2] >= 0. &&
            c[2] <= 1.)
          *couleur = {{c[0], c[1], c[2]}};
        else
        {
          std::cout << "\n **** warning: couleur " << mot << " non valide (trois reels entre 0 et 1 attendus), "
                    << " on garde la valeur precedente ";
          entreePrinc.Erreur_ordre_CVisu(kDebutFri);
        }
      }
      else
        std::cout << "\n **** warning: enregistrement non reconnu dans le bloc debut_frontiere_initiale : " << ligne
                  << " , on passe a la suite ";
      // One keyword is taken per record; whatever follows its values on the same record is dropped
      // here.
      entreePrinc.NouvelleDonneeCVisu();
    }
    // Moves past the closing keyword, so that the caller finds the record after the block.
    entreePrinc.NouvelleDonneeCVisu();
  }
  catch (...)
  {
    RelanceSiSortie();
    std::cout << "\n Erreur en lecture des parametres des frontieres initiales a partir d'un fichier .CVisu,"
              << " on ne tiens pas compte  des parametres fournies !! ";
    entreePrinc.Erreur_ordre_CVisu(kDebutFri);
    // Assigning the saved copy would also bring back the old actif, hence the detour. If the
    // general line set actif to true, en_filaire 0 was then applied and a later record threw,
    // filaire returns to its former value but actif remains true.
    const bool a = actif;  // the general line's value stays
    Frontiere_initiale::operator=(sauve);
    actif = a;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Frontiere_initiale_geomview::Lecture_parametres_OrdreVisu(..";
  }
}

// Same constant as the one searched for at the start of the reading, so the word announced and the
// word recognised cannot differ.
const char* Frontiere_initiale_geomview::Mot_debut_CVisu() const { return kDebutFri; }
