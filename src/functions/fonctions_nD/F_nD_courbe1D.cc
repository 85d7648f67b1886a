#include "functions/fonctions_nD/F_nD_courbe1D.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "enums/EnumCourbe1D.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/MembreCourbe1D.h"

namespace {

const char* const FIN_COURBE1D = "fin_fonction_courbe1D_";
const char* const INTERNE_COURBE1D = "i_interne_i";
const char* const LIEU_COURBE1D = "\n F_nD_courbe1D::Valeur_FnD_interne(...";

[[noreturn]] void ErreurLectureCourbe1D(UtilLecture* entreePrinc, const std::string& label)
{
  entreePrinc->MessageBuffer(label);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

}  // namespace

// ------------------------------------------------------------------ construction

F_nD_courbe1D::F_nD_courbe1D(std::string nom)
    : Fonction_nD(std::move(nom), FONCTION_COURBE1D), courbe1(new MembreCourbe1D()), tab_ret(1)
{
}

F_nD_courbe1D::F_nD_courbe1D(const F_nD_courbe1D& Co)
    : Fonction_nD(Co), courbe1(new MembreCourbe1D(*Co.courbe1)), tab_ret(1)
{
}

namespace {
const F_nD_courbe1D& VerifTypeCourbe1D(const Fonction_nD& Co)
{
  KV_VERIF(Co.Type_Fonction() == FONCTION_COURBE1D,
           "\n erreur dans le constructeur de copie pour une  F_nD_courbe1D "
               << " a partir d'une instance generale " << "\n F_nD_courbe1D::F_nD_courbe1D(const Fonction_nD& Co) ");
  return static_cast<const F_nD_courbe1D&>(Co);
}
}  // namespace

F_nD_courbe1D::F_nD_courbe1D(const Fonction_nD& Co) : F_nD_courbe1D(VerifTypeCourbe1D(Co)) {}

F_nD_courbe1D::~F_nD_courbe1D() = default;

Fonction_nD& F_nD_courbe1D::operator=(const Fonction_nD& elt)
{
  KV_VERIF(elt.Type_Fonction() == typeFonction,
           "\n *** erreur d'affectation entre fonction nD " << nom_ref << " et " << elt.NomFonction()
               << "\n F_nD_courbe1D::operator= (..." << std::endl);
  if (this == &elt)
    return *this;
  const auto& Co = static_cast<const F_nD_courbe1D&>(elt);
  Transfert_info(Co);
  // the new curve is taken before an owned one held before is released
  std::unique_ptr<MembreCourbe1D> nouvelle(new MembreCourbe1D(*Co.courbe1));
  courbe1.swap(nouvelle);
  tab_ret = Co.tab_ret;
  return *this;
}

Courbe1D* F_nD_courbe1D::Courbe() const { return courbe1->courbe; }

const std::string& F_nD_courbe1D::Nom_courbe1() const { return courbe1->nom; }

void F_nD_courbe1D::DefFoncCourbeMembre(Courbe1D* c) { courbe1->Definir(c); }

// ------------------------------------------------------------------ linking

bool F_nD_courbe1D::DependAutreFoncCourbes() const
{
  return courbe1->courbe == nullptr || courbe1->nom != INTERNE_COURBE1D || courbe1->Depend();
}

std::list<std::string>& F_nD_courbe1D::ListDependanceCourbes(std::list<std::string>& lico) const
{
  lico.clear();
  // an owned curve built on registry curves lists their names too
  courbe1->ListeDependance(lico);
  return lico;
}

void F_nD_courbe1D::Lien_entre_fonc_courbe(std::list<Fonction_nD*>&, std::list<Courbe1D*>& liptco)
{
  courbe1->Lien(liptco);
}

bool F_nD_courbe1D::Complet_Fonction(bool affichage) const
{
  if (courbe1->courbe == nullptr)
  {
    if (affichage && ParaGlob::NiveauImpression() > 0)
    {
      std::cout << "\n ***** la fonction n'est pas complete (aucune courbe de base n'existe) ";
      Affiche(0);
    }
    return false;
  }
  const bool ok = Complet_var() && courbe1->courbe->Complet_courbe();
  if (!ok && affichage && ParaGlob::NiveauImpression() > 0)
  {
    std::cout << "\n ***** la fonction n'est pas complete  ";
    Affiche(0);
  }
  return ok;
}

std::string F_nD_courbe1D::Nom_argument() const
{
  if (nom_variables.Taille() > 0)
    return nom_variables(1);
  if (enu_variables_globale.Taille() > 0)
    return Nom_GrandeurGlobale(enu_variables_globale(1));
  if (nom_variables_globales.Taille() > 0)
    return nom_variables_globales(1);
  return std::string();
}

// ------------------------------------------------------------------ reading

void F_nD_courbe1D::LectDonnParticulieres_Fonction_nD(const std::string& nom, UtilLecture* entreePrinc)
{
  if (nom.empty())
    *(entreePrinc->flot_donnee) >> nom_ref;
  else
    nom_ref = nom;
  entreePrinc->NouvelleDonnee();
  MotCle motCle(tab_Zero_string());
  bool fin_lue = false;
  while (entreePrinc->ligne_filtree.find(FIN_COURBE1D) == std::string::npos)
  {
    if (motCle.SimotCle(entreePrinc->ligne_filtree))
    {
      std::cout << "\n erreur de lecture des parametre de definition d'une F_nD_courbe1D : on n'a pas trouve le mot cle "
                << " fin_fonction_courbe1D_ et par contre la ligne courante contient un mot cle global  ";
      ErreurLectureCourbe1D(entreePrinc, "** erreur des parametres d'une F_nD_courbe1D **");
    }
    std::string mot;
    *(entreePrinc->flot_donnee) >> mot;
    if (entreePrinc->flot_donnee->fail())
    {
      if (!entreePrinc->flot_donnee->eof())
      {
        std::cout << "\n erreur de lecture inconnue fonction:  " << nom_ref;
        ErreurLectureCourbe1D(entreePrinc, "** erreur2 des parametres d'une F_nD_courbe1D **");
      }
      entreePrinc->NouvelleDonneeSansInf();
      mot.clear();
      *(entreePrinc->flot_donnee) >> mot;
    }
    if (mot == "courbe=")
    {
      std::string w;
      *(entreePrinc->flot_donnee) >> w;
      courbe1->LectureMot(w, entreePrinc);
    }
    else if (Est_relatif_a_lecture_variable(mot))
    {
      const std::string deja = Nom_argument();
      Lecture_variables(mot, entreePrinc);
      if (NbVariable() > 1)
      {
        std::cout << "\n erreur en lecture l'argument  est deja defini !! c'est "
                  << (deja.empty() ? Nom_argument() : deja) << " ";
        ErreurLectureCourbe1D(entreePrinc, "**erreur1 F_nD_courbe1D::LectureDonneesParticulieres**");
      }
      // the declarations ended on another end keyword than this kind's own (a typo)
      if (mot != FIN_COURBE1D && mot.find("fin_parametres_fonction_") != std::string::npos)
        Mot_inconnu(entreePrinc, mot, "**erreur1 F_nD_courbe1D::LectureDonneesParticulieres**");
    }
    else if (mot == "permet_affichage_")
      permet_affichage = Lit_entier(entreePrinc, mot, "**erreur1 F_nD_courbe1D::LectureDonneesParticulieres**");
    else if (mot == FIN_COURBE1D)
      fin_lue = true;
    else
      Mot_inconnu(entreePrinc, mot, "**erreur1 F_nD_courbe1D::LectureDonneesParticulieres**");
  }
  // the declarations may stop at the start of the end keyword's record: the keyword is
  // stepped over, what follows it is for the reader of a function defined in place (a law)
  std::istream& flot = *(entreePrinc->flot_donnee);
  const std::streampos debut = fin_lue ? std::streampos(-1) : flot.tellg();
  if (debut != std::streampos(-1))
  {
    std::string mot;
    if (!(flot >> mot) || mot != FIN_COURBE1D)
    {
      flot.clear();
      flot.seekg(debut);
    }
  }
  Definition_depend_M();
  Definition_depend_temps();
  Construction_index_conteneurs_evoluees();
}

// ------------------------------------------------------------------ evaluation

Tableau<double>* F_nD_courbe1D::Valeur_FnD_interne(Tableau<double>* xi)
{
  try
  {
    Courbe1D* c = courbe1->courbe;
    if (c == nullptr)
    {
      std::cout << "\n *** pb dans F_nD_courbe1D " << nom_ref << " !! " << " aucune courbe n'est attachee "
                << LIEU_COURBE1D << std::endl;
      throw ErrCalculFct_nD();
    }
    if (nom_variables.Taille() > 0)
    {
      if (xi == nullptr || xi->Taille() < 1)
      {
        std::cout << "\n *** pb dans F_nD_courbe1D " << nom_ref << " !! " << " pas de variable en entree !!  "
                  << ", n'est pas disponible, on ne peut pas continuer  " << LIEU_COURBE1D << std::endl;
        Affiche(0);
        throw ErrCalculFct_nD();
      }
      tab_ret(1) = c->Valeur((*xi)(1));
    }
    else if (enu_variables_globale.Taille() > 0)
    {
      Recup_Grandeurs_globales();
      tab_ret(1) = c->Valeur(val_glob(1));
    }
    else
    {
      if (nom_variables_globales.Taille() == 0)
      {
        std::cout << "\n *** pb dans F_nD_courbe1D " << nom_ref << " !! " << " pas de variable en entree !!  "
                  << ", n'est pas disponible, on ne peut pas continuer  " << LIEU_COURBE1D << std::endl;
        Affiche(0);
        throw ErrCalculFct_nD();
      }
      const std::string& nom = nom_variables_globales(1);
      const TypeQuelconque* tq = nullptr;
      try
      {
        tq = (ParaGlob::param != nullptr) ? ParaGlob::param->GrandeurGlobal(nom) : nullptr;
        if (tq == nullptr)
        {
          std::cout << "\n *** pb dans F_nD_courbe1D " << nom_ref << " !! " << " la variable globale  " << nom
                    << ", n'est pas disponible, on ne peut pas continuer  " << LIEU_COURBE1D << std::endl;
          Affiche(0);
          throw ErrCalculFct_nD();
        }
      }
      catch (...)
      {
        RelanceSiSortie(false);
        std::cout << "\n ** erreur dans l'appel de la fonction " << nom_ref
                  << " verifier la presence de la grandeur globale voulue ";
        Affiche(0);
        throw ErrCalculFct_nD();
      }
      double v = 0.;
      const TypeQuelconque::Grandeur* g = tq->Const_Grandeur_pointee();
      const int r = (g != nullptr && g->Type_structure_grandeurAssocie() == TYPE_SIMPLE)
                        ? Scalaire_grandeur_globale(*tq, true, v)
                        : 1;
      if (r == 2)
      {
        std::cout << "\n *** pb dans dans l'appel de la fonction " << nom_ref << " la variable globale  " << nom
                  << ", correspond a un vecteur a plusieur composantes, ce n'est pas pris en "
                  << " compte pour l'intant, on ne peut pas continuer  " << LIEU_COURBE1D << std::endl;
        Affiche(0);
        throw ErrCalculFct_nD();
      }
      if (r != 0)
      {
        std::cout << "\n *** pb dans dans l'appel de la fonction " << nom_ref << " la variable globale  " << nom
                  << ", n'est pas prise en compte actuellement , on ne peut pas continuer  " << LIEU_COURBE1D
                  << std::endl;
        Affiche(0);
        throw ErrCalculFct_nD();
      }
      tab_ret(1) = c->Valeur(v);
    }
    return &tab_ret;
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n ** erreur dans l'appel de la fonction " << nom_ref;
    Affiche(0);
    std::cout << LIEU_COURBE1D;
    Affiche(0);
    throw ErrCalculFct_nD();
  }
}

Tableau<double>* F_nD_courbe1D::Valeur_pour_variables_globales_interne()
{
  try
  {
    if (courbe1->courbe == nullptr)
      throw ErrCalculFct_nD();
    Recup_Grandeurs_globales();
    if (val_glob.Taille() < 1)
      throw ErrCalculFct_nD();
    tab_ret(1) = courbe1->courbe->Valeur(val_glob(1));
    return &tab_ret;
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n *** erreur non determinee dans dans l'appel de dans F_nD_courbe1D " << nom_ref << " !! "
              << "\n F_nD_courbe1D::Valeur_pour_variables_globales(..." << std::endl;
    Affiche(0);
    throw ErrCalculFct_nD();
  }
}

// ------------------------------------------------------------------ display

void F_nD_courbe1D::Affiche(int niveau) const
{
  std::cout << "\n fonction composee a partir d'une courbe 1D: F_nD_courbe1D : nom_ref= " << nom_ref
            << ", courbe de base: ";
  const Courbe1D* c = courbe1->courbe;
  if (c != nullptr && c->NomCourbe() == "_")
    c->Affiche();
  else if (c != nullptr)
    std::cout << c->NomCourbe() << " ";
  const std::string arg = Nom_argument();
  std::cout << "\n  argument= ";
  if (arg.empty())
    std::cout << " pas_de_variable_declare!! ";
  else
    std::cout << arg << " ";
  Affiche_interne(niveau);
  if (niveau > 0)
    std::cout << "\n dernieres valeurs de retour de la fonction: " << tab_ret;
  std::cout << "\n ----- fin fonction F_nD_courbe1D ----- ";
}

// ------------------------------------------------------------------ restart record

void F_nD_courbe1D::Ecriture_base_info(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << "\n <FONCTION_COURBE1D>  ";
  courbe1->Ecriture(sort, "courbe1=", "COURBE_1D_INTERNE1", cas);
  sort << "  argument= ";
  if (nom_variables.Taille() > 0)
    sort << " 1 " << nom_variables(1) << " ";
  else if (enu_variables_globale.Taille() > 0)
    sort << " 2 " << Nom_GrandeurGlobale(enu_variables_globale(1)) << " ";
  else if (nom_variables_globales.Taille() > 0)
    sort << " 3 " << nom_variables_globales(1) << " ";
  else
    sort << " 4 " << " pas_de_variable_declare!! ";
  Ecrit_base_info(sort, cas);
  sort << "\n </FONCTION_COURBE1D> \n ";
}

void F_nD_courbe1D::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  const std::string attendu = "<" + Nom_Fonction_nD(FONCTION_COURBE1D) + ">";
  KV_VERIF(mot == attendu,
           "\n erreur dans la verification du type de courbe lue " << "\n courbe en lecture: " << attendu
               << "\n F_nD_courbe1D::Lecture_base_info(... ");
  courbe1->Lecture(ent, "courbe1=", "COURBE_1D_INTERNE1", cas,
                   "\n erreur dans la verification du type, on attendait le mot cle courbe1= ",
                   "\n F_nD_courbe1D::Lecture_base_info(... ");
  int genre = 0;
  std::string nom;
  ent >> mot >> genre >> nom;
  switch (genre)
  {
    case 1:
      nom_variables = Tableau<std::string>(1, nom);
      enu_variables_globale.Change_taille(0);
      nom_variables_globales.Change_taille(0);
      break;
    case 2:
      enu_variables_globale = Tableau<Enum_GrandeurGlobale>(1, Id_nom_GrandeurGlobale(nom));
      nom_variables.Change_taille(0);
      nom_variables_globales.Change_taille(0);
      break;
    case 3:
      nom_variables_globales = Tableau<std::string>(1, nom);
      nom_variables.Change_taille(0);
      enu_variables_globale.Change_taille(0);
      break;
    default:
      std::cout << "\n *** attention aucun argument lu pour la fonction nD: FONCTION_COURBE1D ";
      Affiche(0);
  }
  Lect_base_info(ent, cas);
  ent >> mot;
  Definition_depend_M();
  Definition_depend_temps();
  Construction_index_conteneurs_evoluees();
}

void F_nD_courbe1D::SchemaXML_Fonctions_nD(std::ostream&, Enum_IO_XML) {}

// ------------------------------------------------------------------ command template

void F_nD_courbe1D::Info_commande_Fonctions_nD(UtilLecture& entreePrinc)
{
  std::ostream* s = entreePrinc.Commande_pointInfo();
  if (s == nullptr)
    return;
  *s << "\n# .......  fonction nD construite a partir d'une courbe 1D ........"
     << "\n#  la fonction applique une courbe 1D a son unique argument; la courbe existe deja (son nom) "
     << "\n#  ou est definie juste apres le mot cle courbe= (son type puis ses donnees) "
     << "\n#  exemple 1: courbe existante "
     << "\n    fct1_exemple    FONCTION_COURBE1D  " << "\n       courbe= cf1 " << "\n       un_argument= x "
     << "\n     fin_fonction_courbe1D_" << "\n#  exemple 2: courbe definie a la suite "
     << "\n    fct2_exemple    FONCTION_COURBE1D  " << "\n       un_argument= x "
     << "\n       courbe= COURBE_EXPRESSION_LITTERALE_1D "
     << "\n          a= 0. b= 1. f(x)= (x^2+3.)/cos(x)+log((1.+x)/(1.+x^3))*23.-8.  "
     << "\n        fin_parametres_courbe_expression_litterale_  " << "\n     fin_fonction_courbe1D_"
     << "\n#  permet_affichage_ <entier> : niveau d'affichage de la fonction, de 0 a 10, a donner avant le mot "
     << "\n#     cle de fin fin_fonction_courbe1D_ " << std::endl;
}
