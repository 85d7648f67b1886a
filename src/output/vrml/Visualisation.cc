// Manager of the VRML output: orders, menu, drawing of an increment, file header, view
// points, .CVisu block and the head and end of the .CVisu file.
#include "output/vrml/Visualisation.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "frame/Banniere.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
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
const char* const kFinFichier = "fin_fichier_commande_visu";
const char* const kDiese95 =
    "###############################################################################################\n";
}  // namespace

Visualisation::Visualisation(UtilLecture* ent) : lect(ent)
{
  mailInit = new Mail_initiale_vrml();
  ordres.push_back(mailInit);
  iso = new Isovaleurs_vrml();
  ordres.push_back(iso);
  deformee = new Deformees_vrml();
  ordres.push_back(deformee);
  choix_inc = new Increment_vrml();
  ordres.push_back(choix_inc);
  choix_mail = new ChoixDesMaillages_vrml();
  ordres.push_back(choix_mail);
  anim = new Animation_vrml();
  ordres.push_back(anim);
  anim_o = anim;
  // the orders that work together
  anim->Jonction_isovaleur(iso);
  anim->Jonction_ChoixDesMaillages(choix_mail);
  anim->Jonction_Deformees_vrml(deformee);
  deformee->Jonction_isovaleur(iso);
  deformee->Jonction_ChoixDesMaillages(choix_mail);
  visuali = new Visuali_vrml();
  ordres.push_back(visuali);
  fin_o = new Fin_vrml();
  ordres.push_back(fin_o);
}

Visualisation::~Visualisation()
{
  for (OrdreVisu* o : ordres)
    delete o;
}

void Visualisation::List_increment_disponible(std::list<int>& liste)
{
  list_incre = liste;
  choix_inc->Init_list_inc(list_incre);
}

void Visualisation::List_maillage_disponible(int n)
{
  nb_maillage = n;
  choix_mail->Init_nb_maill(nb_maillage);
}

const std::list<int>& Visualisation::List_balaie_init(int cas)
{
  switch (cas)
  {
    case 0:
      if (lect != nullptr)
        choix_inc->Lecture_parametres_OrdreVisu(*lect);
      break;
    case 1:
    {
      std::string rep;
      for (;;)
      {
        std::cout << "\n === choix des increments utilises pour l'initialisation de la visualisation ===="
                  << "\n option par defaut : tous les increments             (rep 1)"
                  << "\n choix d'un nombre plus petit d'increment             (rep 2)" << "\n reponse ? ";
        rep = lect_return_defaut(true, "1");
        std::cout << "\n";
        if (rep == "1" || rep == "2")
          break;
        std::cout << "\n la reponse : " << rep << " n'est pas utilisable, recommencez !";
      }
      if (rep == "1")
        choix_inc->Impos_list(list_incre);
      else
        choix_inc->ChoixOrdre();
      break;
    }
    case -1:
      choix_inc->Init_list_inc_DebuEtFin();
      break;
    default:
      return list_incre;
  }
  list_balaie = &choix_inc->List_choisit();
  return *list_balaie;
}

const std::list<int>& Visualisation::List_balaie_init(const std::list<int>&)
{
  choix_inc->Impos_list(list_incre);
  list_balaie = &choix_inc->List_choisit();
  return *list_balaie;
}

const std::list<int>& Visualisation::List_balaie() const
{
  static const std::list<int> vide;
  return (list_balaie != nullptr) ? *list_balaie : vide;
}

void Visualisation::Initialisation(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                   LesLoisDeComp* lesLois, DiversStockage* divStock, Charge* charge,
                                   LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                   OrdreVisu::EnumTypeIncre type_incre, int incre,
                                   const std::map<std::string, const double*>& listeGrandeurs,
                                   const List_io<TypeQuelconque>& listeVecGlob, bool reinitialisation)
{
  for (OrdreVisu* o : ordres)
    o->Initialisation(paraGlob, lesMail, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts, resultats,
                      type_incre, incre, listeGrandeurs, listeVecGlob, reinitialisation);
}

OrdreVisu* Visualisation::Existe(const std::string& reponse) const
{
  for (OrdreVisu* o : ordres)
    if (o->OrdreVrai(reponse))
      return o;
  return nullptr;
}

void Visualisation::Affiche_options() const
{
  std::cout << std::setw(60) << std::setfill('-') << "\n " << std::setfill(' ');
  for (const OrdreVisu* o : ordres)
    o->Affiche_ordre();
  std::cout << "\n reponse ? ";
}

int Visualisation::OrdresPossible()
{
  valide = true;
  fin_o->Inactive_ordre();
  visuali->Inactive_ordre();
  while (!fin_o->Actif() && !visuali->Actif())
  {
    for (;;)
    {
      Affiche_options();
      std::string rep = lect_chaine();
      // at the end of the input the session ends
      if (rep.empty() && !std::cin.good())
        rep = "f";
      if (OrdreVisu* o = Existe(rep))
      {
        o->ChoixOrdre();
        break;
      }
      std::cout << "\n ordre non connu !!, verifiez votre demande \n";
    }
  }
  list_balaie = &choix_inc->List_choisit();
  return fin_o->Actif() ? -1 : 0;
}

void Visualisation::Contexte_debut_visualisation()
{
  animation = false;
  anim->Init_liste_coordonnee();
  if (lect == nullptr || lect->Sort_princ_vrml() == nullptr)
    return;
  // a file that holds an earlier output (another pass, or the output during the
  // calculation before a replay) is started afresh: a second header would spoil it
  if (lect->Sort_princ_vrml()->tellp() > 0)
  {
    lect->Fermeture_fichier_principal_vrml();
    lect->Ouverture_fichier_principal_vrml();
    if (lect->Sort_legende_vrml() != nullptr)
    {
      lect->Fermeture_fichier_legende_vrml();
      lect->Ouverture_fichier_legende_vrml();
    }
  }
  std::ostream& sort = *lect->Sort_princ_vrml();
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

void Visualisation::Visu(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef, LesLoisDeComp* lesLois,
                         DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                         Resultats* resultats, OrdreVisu::EnumTypeIncre type_incre, int incre,
                         const std::map<std::string, const double*>& listeGrandeurs,
                         const List_io<TypeQuelconque>& listeVecGlob)
{
  if (lect == nullptr)
    return;
  const std::list<int>& choisis = choix_mail->List_choisit();
  Tableau<int> tab_mail(static_cast<int>(choisis.size()));
  int i = 0;
  for (int m : choisis)
    tab_mail(++i) = m;
  const std::list<int>& balaie = List_balaie();
  if (type_incre == OrdreVisu::PREMIER_INCRE)
    animation = !balaie.empty() &&
                ((balaie.front() == 0) ? balaie.size() > 2 : balaie.size() > 1);
  const bool un_seul = balaie.size() <= 1;
  for (OrdreVisu* o : ordres)
    if (o != anim_o)
      o->ExeOrdre(paraGlob, tab_mail, lesMail, un_seul, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                  resultats, *lect, type_incre, incre, animation, listeGrandeurs, listeVecGlob);
  if (type_incre == OrdreVisu::DERNIER_INCRE && animation && anim_o != nullptr)
  {
    if (!anim_o->Actif())
      anim_o->ChoixOrdre();
    Tableau<int> zero(1);
    zero(1) = 0;
    anim_o->ExeOrdre(paraGlob, zero, lesMail, un_seul, lesRef, lesLois, divStock, charge, lesCondLim, lesContacts,
                  resultats, *lect, type_incre, incre, animation, listeGrandeurs, listeVecGlob);
  }
  if (lesMail != nullptr)
    for (int k = 1; k <= tab_mail.Taille(); ++k)
      Calcul_maxi_boite(lesMail->Taille_boite(tab_mail(k)));
  if (std::ofstream* s = lect->Sort_princ_vrml())
    *s << std::endl;
}

void Visualisation::Contexte_fin_visualisation() { DefinitionViewPoint(); }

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
  const int n = std::min(boite(1).Taille(), b(1).Taille());
  for (int i = 1; i <= n; ++i)
  {
    boite(1)(i) = std::min(boite(1)(i), b(1)(i));
    boite(2)(i) = std::max(boite(2)(i), b(2)(i));
  }
}

void Visualisation::DefinitionViewPoint()
{
  if (lect == nullptr || lect->Sort_princ_vrml() == nullptr)
    return;
  std::ostream& sort = *lect->Sort_princ_vrml();
  // centre and size of the box; with nothing drawn, or a box without size, the view
  // points look at the origin (or the single point) from a unit distance
  double c[3] = {0., 0., 0.};
  double D = 0.;
  if (boite.Taille() == 2)
  {
    const int n = std::min(3, std::min(boite(1).Taille(), boite(2).Taille()));
    for (int i = 1; i <= n; ++i)
    {
      const double ecart = boite(2)(i) - boite(1)(i);
      D += ecart * ecart;
      c[i - 1] = 0.5 * (boite(1)(i) + boite(2)(i));
    }
    D = std::sqrt(D);
  }
  if (!std::isfinite(D) || D <= 0.)
    D = 1.;
  for (double& x : c)
    if (!std::isfinite(x))
      x = 0.;
  const double d = 20. * D;
  const double a = std::atan(D / d);
  struct Vue
  {
    double dx, dy, dz;
    const char* orientation;
    const char* description;
  };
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

void Visualisation::Ecriture_parametres_OrdreVisu(UtilLecture& ent)
{
  if (!valide)
    return;
  std::ostream& sort = *ent.Sort_CommandeVisu();
  sort << "\n #  ================================================================================="
       << "\n #  ||       *****         demande d'une visualisation vrml:       *****           || "
       << "\n #  ================================================================================="
       << "\n #  un mot cle de debut (debut_visualisation_vrml)"
       << "\n #  un mot cle de fin ( fin_visualisation_vrml) apres tous les ordres particuliers"
       << "\n #  la seule presence du premier mots cle suffit a activer la visualisation vrml"
       << "\n #  la presence du second permet une meilleur lisibilite du fichier, mais n'est pas indispensable";
  sort << "\n debut_visualisation_vrml \n";
  for (OrdreVisu* o : ordres)
    o->Ecriture_parametres_OrdreVisu(ent);
  sort << "\n fin_visualisation_vrml"
       << "\n #  ================================================================================="
       << "\n #  ||                          fin de la  visualisation vrml                      || "
       << "\n #  ================================================================================= \n \n";
}

void Visualisation::Lecture_parametres_OrdreVisu(UtilLecture& ent)
{
  if (ent.ligne_filtree_CVisu.find(kDebutBloc) == std::string::npos)
    return;
  bool dans_bloc = false;
  try
  {
    std::string mot;
    *ent.flot_donnee_CVisu >> mot;
    if (mot != kDebutBloc)
    {
      std::cout << "\n Erreur en lecture de la visualisation vrml a partir d'un fichier .CVisu,"
                << " le premier enregistrement doit etre le mot clef: debut_visualisation_vrml "
                << " la visualisation vrml n'est pas validee !! ";
    }
    else
    {
      valide = true;
      dans_bloc = true;
      ent.NouvelleDonneeCVisu();
      while (ent.ligne_filtree_CVisu.find(kFinBloc) == std::string::npos)
      {
        if (ent.ligne_filtree_CVisu.find(kFinFichier) != std::string::npos)
        {
          // the block ends with the orders of the file, whose end keyword is left to the caller
          std::cout << "\n **** warning: bloc debut_visualisation_vrml sans le mot cle fin_visualisation_vrml ";
          return;
        }
        const std::string avant = ent.ligne_filtree_CVisu;
        const std::streampos pos = ent.Ent_CommandeVisu()->tellg();
        for (OrdreVisu* o : ordres)
          o->Lecture_parametres_OrdreVisu(ent);
        // a record that no order takes is passed over, else the reading would turn on it
        if (ent.Ent_CommandeVisu()->tellg() == pos && ent.ligne_filtree_CVisu == avant)
        {
          std::cout << "\n **** warning: enregistrement non reconnu dans le bloc debut_visualisation_vrml : "
                    << avant << " , on passe a la suite ";
          ent.NouvelleDonneeCVisu();
        }
      }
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
    std::cout << "\n Erreur en lecture de la visualisation vrml a partir d'un fichier .CVisu,"
              << " la visualisation vrml n'est pas validee !! ";
    valide = false;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Visualisation::Lecture_parametres_OrdreVisu(..";
  }
  catch (ErrSortieFinale&)
  {
    throw;
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n Erreur en lecture de la visualisation vrml a partir d'un fichier .CVisu,"
              << " la visualisation vrml n'est pas validee !! ";
    valide = false;
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Visualisation::Lecture_parametres_OrdreVisu(..";
  }
}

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
  if (ligne.size() < 94)
    ligne.append(94 - ligne.size(), ' ');
  sort << ligne << "#\n";
  sort << kDiese95 << "\n\n"
       << "\n     debut_fichier_commande_visu   # >>>>>> le mot cle: <debut_fichier_commande_visu> "
       << "\n                                   # permet au programme de se positionner au debut du fichier,"
          " il est indispensable \n\n ";
}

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

std::string Visualisation::Texte_sur(const std::string& texte)
{
  std::string sur(texte);
  for (char& c : sur)
  {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\' || u < 0x20 || u == 0x7f)
      c = '_';
  }
  return sur;
}
