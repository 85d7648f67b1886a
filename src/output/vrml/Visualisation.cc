// Manager of the VRML output: orders, menu, drawing of an increment, file header, view
// points, .CVisu block and the head and end of the .CVisu file.
#include "output/vrml/Visualisation.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include "frame/Banniere.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "output/Increment_vrml.h"
#include "output/vrml/Animation_vrml.h"
#include "output/vrml/Deformees_vrml.h"
#include "output/vrml/Fin_vrml.h"
#include "output/vrml/Mail_initiale_vrml.h"
#include "output/vrml/Visuali_vrml.h"
#include "output/vrml/Isovaleurs_vrml.h"

namespace
{
const char* const kDebutBloc = "debut_visualisation_vrml";
const char* const kFinBloc = "fin_visualisation_vrml";
const char* const kDiese95 =
    "###############################################################################################\n";
}  // namespace

// Creates the orders, then links those that use each other: the animation order receives the
// isovalue, mesh choice and deformed mesh orders, and the deformed mesh order receives the first
// two. anim_o is the same object as anim, held as the pointer that Visu compares with the entries
// of ordres.
Visualisation::Visualisation(UtilLecture* ent) : GestionVisuMinimal("vrml", kDebutBloc, kFinBloc, ent, false)
{
  mailInit = Ajoute_ordre(new Mail_initiale_vrml());
  iso = Ajoute_ordre(new Isovaleurs_vrml());
  deformee = Ajoute_ordre(new Deformees_vrml());
  Increment_vrml* inc = Ajoute_ordre(new Increment_vrml());
  ChoixDesMaillages_vrml* mail = Ajoute_ordre(new ChoixDesMaillages_vrml());
  anim = Ajoute_ordre(new Animation_vrml());
  anim_o = anim;
  // the orders that work together
  anim->Jonction_isovaleur(iso);
  anim->Jonction_ChoixDesMaillages(mail);
  anim->Jonction_Deformees_vrml(deformee);
  deformee->Jonction_isovaleur(iso);
  deformee->Jonction_ChoixDesMaillages(mail);
  Visuali_vrml* visu = Ajoute_ordre(new Visuali_vrml());
  Fin_vrml* fin = Ajoute_ordre(new Fin_vrml());
  Ordres_communs(inc, mail, visu, fin);
}

// Has the increment order fill its list according to cas: 0 reads it from the command file, 1 asks
// on the console, where the answer "1" takes the whole of list_incre, and -1 uses the order's own
// initialisation. Any other value returns list_incre and leaves list_choisie as it was.
const std::list<int>& Visualisation::List_balaie_init(int cas)
{
  switch (cas)
  {
    case 0:
      if (entreePrinc != nullptr)
        choix_inc->Lecture_parametres_OrdreVisu(*entreePrinc);
      break;
    case 1:
      if (Question_increments_init() == "1")
        choix_inc->Impos_list(list_incre);
      else
        choix_inc->ChoixOrdre();
      break;
    case -1:
      choix_inc->Init_list_inc_DebuEtFin();
      break;
    default:
      return list_incre;
  }
  // This is the address of the order's own list, not a copy, so list_choisie follows later changes
  // made to it.
  list_choisie = &choix_inc->List_choisit();
  return *list_choisie;
}

// Closes the main and legend files before the menu; Contexte_debut_visualisation writes its header
// only into a stream that is still empty.
void Visualisation::Avant_menu()
{
  if (entreePrinc != nullptr)
  {
    entreePrinc->Fermeture_fichier_principal_vrml();
    entreePrinc->Fermeture_fichier_legende_vrml();
  }
}

// Resets the animation state, then writes the VRML header. The reset comes before the early
// returns, so it takes place even when no header is written.
void Visualisation::Contexte_debut_visualisation()
{
  animation = false;
  anim->Init_liste_coordonnee();
  if (entreePrinc == nullptr || entreePrinc->Sort_princ_vrml() == nullptr)
    return;
  // A file that already holds something was started by another algorithm of the same
  // calculation (a new output, another pass or a replay, closes the files first): it keeps
  // its header and what was drawn into it.
  if (entreePrinc->Sort_princ_vrml()->tellp() > 0)
    return;
  std::ostream& sort = *entreePrinc->Sort_princ_vrml();
  // The version and the banner stand inside quoted VRML strings, so they go through Texte_sur: a
  // quote in them would end the string early.
  sort << "#VRML V2.0 utf8\n"
       << "WorldInfo {\n"
       << "title \" Visualisation elements finis : Korvel++ V" << Texte_sur(ParaGlob::NbVersion()) << " \" \n"
       << "info [ \" " << Texte_sur(Banniere::CopiPirate()) << " \" ]\n"
       << "}\n"
       << "NavigationInfo {\n"
       << "type [ \"EXAMINE\", \"ANY\" ] \n"
       << "headlight TRUE \n"
       << "}\n";
}

// Draws one increment: the orders other than the animation first, then the animation at the last
// increment, and finally the box of the chosen meshes is merged into the one that
// DefinitionViewPoint uses.
void Visualisation::Visu(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef, LesLoisDeComp* lesLois,
                         DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                         Resultats* resultats, OrdreVisu::EnumTypeIncre type_incre, int incre,
                         const std::map<std::string, const double*>& listeGrandeurs,
                         const List_io<TypeQuelconque>& listeVecGlob)
{
  if (entreePrinc == nullptr)
    return;
  // A local copy, so the orders and the box update at the end work on the same mesh numbers.
  const Tableau<int> tab_mail = Tab_maillages_choisis();
  const std::list<int>& balaie = List_balaie();
  // Decided at the first increment and kept in the member for the following ones. An initial
  // increment 0 does not count as a step: {0, 5} gives no animation, while {0, 5, 10} and {5, 10}
  // do.
  if (type_incre == OrdreVisu::PREMIER_INCRE)
    animation = !balaie.empty() &&
                ((balaie.front() == 0) ? balaie.size() > 2 : balaie.size() > 1);
  const bool un_seul = balaie.size() <= 1;
  for (OrdreVisu* o : ordres)
    if (o != anim_o)
      o->ExeOrdre(paraGlob, tab_mail, lesMail, un_seul, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                  resultats, *entreePrinc, type_incre, incre, animation, listeGrandeurs, listeVecGlob);
  // The animation order was skipped in the loop because it runs once, after the other orders have
  // handled the last increment. If it is not active by then, its dialogue is opened first.
  if (type_incre == OrdreVisu::DERNIER_INCRE && animation && anim_o != nullptr)
  {
    if (!anim_o->Actif())
      anim_o->ChoixOrdre();
    // The animation order gets a table with the single entry 0 in place of the chosen mesh
    // numbers.
    Tableau<int> zero(1);
    zero(1) = 0;
    anim_o->ExeOrdre(paraGlob, zero, lesMail, un_seul, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                  resultats, *entreePrinc, type_incre, incre, animation, listeGrandeurs, listeVecGlob);
  }
  if (lesMail != nullptr)
    for (int k = 1; k <= tab_mail.Taille(); ++k)
      Calcul_maxi_boite(lesMail->Taille_boite(tab_mail(k)));
  // std::endl also flushes, so the increment is handed to the file before the next one is
  // computed.
  if (std::ofstream* s = entreePrinc->Sort_princ_vrml())
    *s << std::endl;
}

// The view points come last because they depend on the box accumulated over the drawn increments.
void Visualisation::Contexte_fin_visualisation() { DefinitionViewPoint(); }

// Widens boite so that it also encloses b; element 1 holds the lower bounds and element 2 the
// upper ones. The first box that is not empty is copied whole. Later, a kept range [0, 2] merged
// with [1, 5] becomes [0, 5].
void Visualisation::Calcul_maxi_boite(const Tableau<Vecteur>& b)
{
  // a mesh without nodes has an empty box: it widens nothing
  if (b.Taille() < 2 || b(1).Taille() == 0)
    return;
  if (boite.Taille() == 0)
  {
    boite = b;
    return;
  }
  // Only the components present in both boxes are compared, which keeps the indices valid when the
  // dimensions differ.
  const int n = std::min(boite(1).Taille(), b(1).Taille());
  for (int i = 1; i <= n; ++i)
  {
    boite(1)(i) = std::min(boite(1)(i), b(1)(i));
    boite(2)(i) = std::max(boite(2)(i), b(2)(i));
  }
}

// Writes seven view points around the centre of the box, at a distance proportional to its
// diagonal D. Sides of 3, 4 and 0 give D = 5 and offsets of 100 along the axes used.
void Visualisation::DefinitionViewPoint()
{
  if (entreePrinc == nullptr || entreePrinc->Sort_princ_vrml() == nullptr)
    return;
  std::ostream& sort = *entreePrinc->Sort_princ_vrml();
  // centre and size of the box; with nothing drawn, or a box without size, the view
  // points look at the origin (or the single point) from a unit distance
  double c[3] = {0., 0., 0.};
  double D = 0.;
  if (boite.Taille() == 2)
  {
    // In a plane problem the third coordinate of the centre stays 0.
    const int n = std::min(3, std::min(boite(1).Taille(), boite(2).Taille()));
    for (int i = 1; i <= n; ++i)
    {
      const double ecart = boite(2)(i) - boite(1)(i);
      D += ecart * ecart;
      c[i - 1] = 0.5 * (boite(1)(i) + boite(2)(i));
    }
    D = std::sqrt(D);
  }
  // D must be positive, since it scales the distance and is divided by it below.
  if (!std::isfinite(D) || D <= 0.)
    D = 1.;
  for (double& x : c)
    if (!std::isfinite(x))
      x = 0.;
  const double d = 20. * D;
  // The ratio D / d is 1 / 20 whatever the model, so the angle is about 0.05 radian; at distance d
  // it spans a width of about D.
  const double a = std::atan(D / d);
  struct Vue
  {
    double dx, dy, dz;
    const char* orientation;
    const char* description;
  };
  // Offsets in units of d, with the rotation that turns the camera towards the model. A VRML
  // camera looks along -Z by default, so the first view needs no orientation. The diagonal offsets
  // are not normalised: those views stand farther away, at d times the square root of 2 or 3.
  const Vue vues[7] = {
      {0, 0, 1, "", "\n description \"suivant Z \""},
      {0, 1, 0, "\n orientation 1.0 0.0 0.0 -1.57", "\n description \"suivant Y \""},
      {1, 0, 0, "\n orientation 0.0 1.0 0.0 1.57", "\n description \"suivant X \""},
      {1, 0, 1, "\n orientation 0.0 1.0 0.0 0.785", "\n description \"suivant ZX \""},
      {0, 1, 1, "\n orientation 1.0 0.0 0.0 -0.785", "\n description \"suivant YZ \""},
      {1, 1, 0, "\n orientation -1.0 1.0 0.0 1.57", "\n description \"suivant XY \""},
      {1, 1, 1, "\n orientation -1.0 1.0 0.0 0.785", "\n description \"suivant XYZ \""},
  };
  for (const Vue& v : vues)
    sort << "\n Viewpoint {" << "\n position " << c[0] + v.dx * d << " " << c[1] + v.dy * d << " "
         << c[2] + v.dz * d << v.orientation << "\n fieldOfView " << a << v.description << "\n }";
  sort << std::endl;
}

// Writes the block only when this output is validated, so a command file without it leaves the
// VRML output out.
void Visualisation::Ecriture_parametres_OrdreVisu(UtilLecture& ent)
{
  if (valide)
    Ecriture_bloc(ent, "vrml:       *****           || ", "vrml                      || ");
}

// Reads the block of this output if the current record holds its opening keyword; otherwise it
// returns without moving in the file. On success the stream is left on the record after the block.
// A read error other than the end of the file clears valide again.
void Visualisation::Lecture_parametres_OrdreVisu(UtilLecture& ent)
{
  if (ent.ligne_filtree_CVisu.find(kDebutBloc) == std::string::npos)
    return;
  bool dans_bloc = false;
  try
  {
    if (Entree_bloc(ent))
    {
      valide = true;
      dans_bloc = true;
      // Moves past the opening keyword, so that the orders start on the first record inside the
      // block.
      ent.NouvelleDonneeCVisu();
      // a block ended by the end keyword of the file leaves that keyword to the caller
      if (!Lecture_ordres_du_bloc(ent))
        return;
      // The block is now closed, so meeting the end of the file while moving to the next record is
      // normal and gives no warning.
      dans_bloc = false;
    }
    ent.NouvelleDonneeCVisu();
  }
  catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
  {
    // the end of the file ends the block; the output stays validated
    if (e.code == 1)
    {
      if (dans_bloc)
        std::cout << "\n **** warning: fin du fichier .CVisu dans le bloc debut_visualisation_vrml,"
                  << " sans le mot cle fin_visualisation_vrml ";
      return;
    }
    Message_erreur_lecture();
    ent.Erreur_ordre_CVisu(kDebutBloc);
    // The block was only partly read, so the validation set on entering it is withdrawn.
    valide = false;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Visualisation::Lecture_parametres_OrdreVisu(..";
  }
  catch (...)
  {
    RelanceSiSortie(false);
    Message_erreur_lecture();
    ent.Erreur_ordre_CVisu(kDebutBloc);
    valide = false;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Visualisation::Lecture_parametres_OrdreVisu(..";
  }
}

// Writes the head of the command file: the framed version and identification lines, then the
// opening keyword. Its counterpart EcritFin_fichier_OrdreVisu has to come after all the blocks.
void Visualisation::EcritDebut_fichier_OrdreVisu(UtilLecture& ent)
{
  std::ostream& sort = *ent.Sort_CommandeVisu();
  const std::string version = ParaGlob::NbVersion();
  const std::string ident = Banniere::CopiPirate();
  sort << kDiese95 << "#   Fichier de commande pour la visualisation elements finis                                  #\n"
       << "#                                  Korvel++ V" << version
       << "                                           #\n"
       << "#   " << ident << "  #\n";
  // a second identification line, framed by '#' on 96 characters with its end of line
  std::string ligne = "#   " + ident;
  // Padding to 94 characters and adding '#' and the end of line makes 96. A 40-character banner
  // gives 44 with its prefix and receives 50 blanks; a text already that long is left as it is.
  if (ligne.size() < 94)
    ligne.append(94 - ligne.size(), ' ');
  sort << ligne << "#\n";
  sort << kDiese95 << "\n\n"
       << "\n     debut_fichier_commande_visu   # >>>>>> le mot cle: <debut_fichier_commande_visu> "
       << "\n                                   # permet au programme de se positionner au debut du fichier,"
          " il est indispensable \n\n ";
}

// Writes the closing keyword, at which the reading of commands stops, so a block written after it
// would not be read.
void Visualisation::EcritFin_fichier_OrdreVisu(UtilLecture& ent)
{
  std::ostream& sort = *ent.Sort_CommandeVisu();
  sort << "\n\n\n"
       << "\n     fin_fichier_commande_visu   # <<<<<<  le mot cle <fin_fichier_commande_visu> permet"
       << "\n                                 #  l'arret de la lecture des commandes, apres ce mot cle,"
          " aucune commande n'est lu, de plus "
       << "\n                                 #  sans le mot cle de fin de fichier, le fichier n'est pas valide  \n\n "
       << kDiese95 << "\n\n";
}

// Makes a text fit for a quoted VRML string by replacing quotes, backslashes and control
// characters with '_'; the length does not change, and a"b becomes a_b.
std::string Visualisation::Texte_sur(const std::string& texte)
{
  std::string sur(texte);
  for (char& c : sur)
  {
    // Where char is signed, bytes from 0x80 up would be negative and pass the test below 0x20; the
    // conversion keeps accented UTF-8 letters intact.
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\' || u < 0x20 || u == 0x7f)
      c = '_';
  }
  return sur;
}
