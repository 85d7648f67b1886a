// Construction of the load manager, reading and display of the load-application type.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <list>
#include <memory>
#include <sstream>

#include "conditions/Charge.h"
#include "enums/EnumCourbe1D.h"
#include "frame/ConstMath.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"

namespace
{
const char* const titre_type = "** lecture du type d'application du chargement **";

// Next word of the stream as a real; false when it is missing, not wholly a number or not
// finite (nan, inf, 1e400).
bool Lit_reel_flot(std::istream& flot, double& x)
{
  std::string mot;
  if (!(flot >> mot))
    return false;
  const char* debut = mot.c_str();
  char* fin = nullptr;
  x = std::strtod(debut, &fin);
  return fin != debut && *fin == '\0' && std::isfinite(x);
}
}  // namespace

Charge::Charge()
  : nomtypeCharge("TYPE1"), tabType(1, 1.), courbeCharge(nullptr), courbePropre(false), num_pt_precedent_type5(0),
    num_pt_courant_type5(0), paAlgo(nullptr), compteur_essai_increment(0), multi(0.), coeff(0.), temps_sauve(0.),
    multi_sauve(0.), coeff_sauve(0.), reste_depart(0.), reste_depart_sauve(0.), temps_fin_non_stricte(0), temps_cpu_chargement(), PtDebut(nullptr),
    PtAvance(nullptr), PtPrecedent(nullptr), PtFin(nullptr)
{
}

Charge::~Charge()
{
  if (courbePropre)
    delete courbeCharge;
}

void Charge::Lecture_type_illisible(const std::string& quoi, const UtilLecture& entreePrinc)
{
  const bool fr = ParaGlob::Francais();
  std::cout << "\n erreur : type de chargement " << nomtypeCharge << ", " << quoi << " illisible (un nombre fini)"
            << (fr ? ", fichier " : ", file ") << entreePrinc.Nom_fichier_courant() << (fr ? " ligne " : " line ")
            << entreePrinc.Numero_ligne_courante() << " ";
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

void Charge::Lecture2(UtilLecture& entreePrinc, LesCourbes1D& lesCourbes1D, LesFonctions_nD&)
{
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << " debut de la lecture du type d'application du chargement " << std::endl;
  MotCle motCle(tab_Zero_string());
  while (motCle.SimotCle(entreePrinc.ligne_filtree) == 0)
    entreePrinc.NouvelleDonnee();

  if (entreePrinc.ligne_filtree.find("typecharge") == std::string::npos)
  {
    if (ParaGlob::NiveauImpression() > 3)
    {
      std::cout << " \n warning : pas de mot cle typecharge, utilisation des valeurs par defaut ";
      Affiche2();
    }
  }
  else
  {
    entreePrinc.NouvelleDonnee();
    std::istream& flot = *entreePrinc.flot_donnee;
    flot >> nomtypeCharge;
    // a curve of an earlier reading does not outlive its type
    if (courbePropre)
      delete courbeCharge;
    courbeCharge = nullptr;
    courbePropre = false;
    // a time of a ramp that is unreadable or too small is refused
    auto lit_temps = [&](int i, const char* nom_message) {
      double t = 0.;
      if (!Lit_reel_flot(flot, t))
      {
        entreePrinc.MessageBuffer(titre_type);
        Lecture_type_illisible("le temps", entreePrinc);
      }
      tabType(i) = t;
      if (std::fabs(t) <= ConstMath::trespetit)
      {
        std::cout << nom_message << t << " est trop petit ";
        entreePrinc.MessageBuffer(titre_type);
        Affiche2();
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    };
    // the record of a type ends with its last value
    auto fin_enreg = [&]() {
      // the current record's stream: an inline curve may have moved to its own records
      std::string reste;
      if (*entreePrinc.flot_donnee >> reste)
      {
        const bool fr = ParaGlob::Francais();
        std::cout << "\n erreur : type de chargement " << nomtypeCharge << ", \"" << reste << "\" est de trop"
                  << (fr ? ", fichier " : ", file ") << entreePrinc.Nom_fichier_courant() << (fr ? " ligne " : " line ")
                  << entreePrinc.Numero_ligne_courante() << " ";
        entreePrinc.MessageBuffer(titre_type);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      entreePrinc.NouvelleDonnee();
      // one type only: the next record opens a section
      if (motCle.SimotCle(entreePrinc.ligne_filtree) == 0)
      {
        const bool fr = ParaGlob::Francais();
        std::istringstream enreg(entreePrinc.ligne_filtree);
        std::string mot;
        enreg >> mot;
        std::cout << "\n erreur : apres le type de chargement " << nomtypeCharge << ", \"" << mot
                  << "\" est de trop (un seul type apres typecharge, puis une section)"
                  << (fr ? ", fichier " : ", file ") << entreePrinc.Nom_fichier_courant() << (fr ? " ligne " : " line ")
                  << entreePrinc.Numero_ligne_courante() << " ";
        entreePrinc.MessageBuffer(titre_type);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    };
    if (nomtypeCharge == "TYPE1")
    {
      tabType.Change_taille(1);
      lit_temps(1, " \n erreur : type de chargement 1, le temps final lu ");
      fin_enreg();
    }
    else if (nomtypeCharge == "TYPE2")
    {
      tabType.Change_taille(2);
      lit_temps(1, " \n erreur : type de chargement 2, le temps t1 lu ");
      lit_temps(2, " \n erreur : type de chargement 2, le temps t2 lu ");
      if (!(tabType(2) > tabType(1)))
      {
        // the load would be cut before it reaches its full value
        std::cout << "\n erreur : type de chargement 2, le temps t2 " << tabType(2)
                  << " n'est pas apres le temps t1 " << tabType(1)
                  << " : la charge n'agirait a aucun temps a sa pleine valeur ";
        entreePrinc.MessageBuffer(titre_type);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      fin_enreg();
    }
    else if (nomtypeCharge == "TYPE3")
    {
      fin_enreg();
    }
    else if (nomtypeCharge == "TYPE4" || nomtypeCharge == "TYPE5")
    {
      std::string nom;
      flot >> nom;
      lesCourbes1D.Verif_nom_ou_type(nom, entreePrinc, titre_type);
      const bool nommee = lesCourbes1D.Existe(nom);
      // an inline curve whose data start on the next record (every kind but CPL1D, which
      // reads its points on this one) leaves nothing after its kind on this record
      if (!nommee && Id_Nom_Courbe1D(nom) != CPL1D)
      {
        const std::streampos pos = flot.tellg();
        std::string suite;
        if (pos != std::streampos(-1) && flot >> suite)
        {
          const bool fr = ParaGlob::Francais();
          std::cout << "\n erreur : type de chargement " << nomtypeCharge << ", \"" << suite << "\" est de trop"
                    << (fr ? ", fichier " : ", file ") << entreePrinc.Nom_fichier_courant() << (fr ? " ligne " : " line ")
                    << entreePrinc.Numero_ligne_courante() << " ";
          entreePrinc.MessageBuffer(titre_type);
          throw UtilLecture::ErrNouvelleDonnee(-1);
        }
        flot.clear();
        flot.seekg(pos);
      }
      if (nommee)
        courbeCharge = lesCourbes1D.Trouve(nom);
      else
      {
        // a curve kind: the curve is defined in place and belongs to the manager
        std::unique_ptr<Courbe1D> courbe(Courbe1D::New_Courbe1D("_", Id_Nom_Courbe1D(nom)));
        courbe->LectDonnParticulieres_courbes("_", &entreePrinc);
        lesCourbes1D.Lien_courbe(courbe.get());
        courbeCharge = courbe.release();
        courbePropre = true;
      }
      if (nomtypeCharge == "TYPE5" && courbeCharge->Type_courbe() != COURBEPOLYLINEAIRE_1_D &&
          courbeCharge->Type_courbe() != CPL1D)
      {
        std::cout << "\n **** erreur en lecture de la courbe de charge associee au type TYPE5"
                  << "\n la courbe doit etre de type poly-lineaire classique ou simplifie (cf. doc) ";
        entreePrinc.MessageBuffer("** erreur en lecture du type de chargement **");
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      // the record ends with the curve's name, or with the last value or the end keyword of
      // an inline curve (on the type record or on its own last record)
      fin_enreg();
    }
    else if (nomtypeCharge == "TYPE6" || nomtypeCharge == "TYPE7")
    {
      std::list<double> valeurs;
      entreePrinc.NouvelleDonnee();
      while (motCle.SimotCle(entreePrinc.ligne_filtree) == 0)
      {
        double t = 0., v = 0.;
        if (!Lit_reel_flot(*entreePrinc.flot_donnee, t) || !Lit_reel_flot(*entreePrinc.flot_donnee, v))
        {
          entreePrinc.MessageBuffer(titre_type);
          Lecture_type_illisible("le couple temps valeur", entreePrinc);
        }
        valeurs.push_back(t);
        valeurs.push_back(v);
        entreePrinc.NouvelleDonnee();
      }
      tabType.Init_from_list(valeurs);
    }
    else
    {
      // the word read may be the keyword of the next section: nothing is passed over
      if (ParaGlob::Francais())
        std::cout << "\n erreur en lecture du type de chargement apres typecharge : \"" << nomtypeCharge
                  << "\" n'est pas un type connu (TYPE1 a TYPE7) ";
      else
        std::cout << "\n error in reading the load type after typecharge: \"" << nomtypeCharge
                  << "\" is not a known type (TYPE1 to TYPE7) ";
      entreePrinc.MessageBuffer(titre_type);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << " fin de la lecture du du type d'application du chargement " << std::endl;
}

void Charge::Affiche2() const
{
  std::cout << "\n ******** Type de Chargement  ******** \n";
  if (nomtypeCharge == "TYPE1" || nomtypeCharge == "TYPE2")
  {
    std::cout << " type de chargement : " << nomtypeCharge << ", parametre : ";
    for (int i = 1; i <= tabType.Taille(); ++i)
      std::cout << tabType(i) << " ";
    std::cout << std::endl;
  }
  else if (nomtypeCharge == "TYPE3")
    std::cout << " type de chargement : " << nomtypeCharge << ", pas de parametre  " << std::endl;
  else if (nomtypeCharge == "TYPE4" || nomtypeCharge == "TYPE5")
  {
    std::cout << " type de chargement : " << nomtypeCharge << ", fonction de charge:  ";
    if (courbeCharge == nullptr)
      std::cout << " aucune ";
    else if (courbePropre)
      courbeCharge->Affiche();
    else
      std::cout << " courbe1D " << courbeCharge->NomCourbe() << " ";
  }
  else
    std::cout << " **** type de chargement non défini !! **** " << std::endl;
  std::cout << (temps_fin_non_stricte != 0 ? "\n la limite de temps est non stricte "
                                           : "\n la limite de temps est stricte ");
}
