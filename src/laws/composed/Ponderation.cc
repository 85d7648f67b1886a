#include "laws/composed/Ponderation.h"
#include "laws/composed/SpheriqueDeformation.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "laws/composed/Ponderation_outils.h"
#include "laws/thermal/ThermoDonnee.h"
#include "nodes/Noeud.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"

namespace {

// The derived quantities a point gives, built once.
struct GrandeursAuPti
{
  Ddl_enum_etendu def_equivalente{"def_equivalente"};
  Ddl_enum_etendu def_duale_mises{"def_duale_mises"};
  Ddl_enum_etendu def_duale_mises_maxi{"def_duale_mises_maxi"};
  Ddl_enum_etendu vitesse_def_equivalente{"vitesse_def_equivalente"};
  Ddl_enum_etendu spherique_eps{"Spherique_eps"};
  Ddl_enum_etendu spherique_sig{"Spherique_sig"};
};

const GrandeursAuPti& Pti()
{
  static const GrandeursAuPti g;
  return g;
}

const char* const kLieuLecturePonder = "\n Ponderation::Lecture_base_info(...";

}  // namespace

Ponderation::Ponderation() = default;

Ponderation::Ponderation(const Ponderation& a)
  : type_grandeur(a.type_grandeur),
    valeur_aux_noeuds(a.valeur_aux_noeuds),
    c_proport(a.c_proport),
    nom_courbes(a.nom_courbes)
{
  for (int i = 1; i <= c_proport.Taille(); ++i)
    c_proport(i) = Ponderation_outils::Copie(a.c_proport(i));
}

Ponderation& Ponderation::operator=(const Ponderation& a)
{
  if (this == &a)
    return *this;
  Tableau<Courbe1D*> copies(a.c_proport.Taille());
  for (int i = 1; i <= copies.Taille(); ++i)
    copies(i) = Ponderation_outils::Copie(a.c_proport(i));
  Libere_courbes();
  type_grandeur = a.type_grandeur;
  valeur_aux_noeuds = a.valeur_aux_noeuds;
  c_proport = copies;
  nom_courbes = a.nom_courbes;
  return *this;
}

Ponderation::~Ponderation() { Libere_courbes(); }

void Ponderation::Libere_courbes()
{
  for (int i = 1; i <= c_proport.Taille(); ++i)
    Ponderation_outils::Libere(c_proport(i));
  c_proport.Change_taille(0);
}

// ------------------------------------------------------------------ command file

void Ponderation::Lecture_courbe(int i, UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D)
{
  std::string nom;
  *(entreePrinc->flot_donnee) >> nom;
  Courbe1D* c = Ponderation_outils::Courbe_reference(nom, entreePrinc, lesCourbes1D);
  // a curve of this place defined in place before is replaced, hence deleted
  if (c_proport(i) != c)
    Ponderation_outils::Libere(c_proport(i));
  c_proport(i) = c;
  nom_courbes(i) = nom;
}

void Ponderation::Lecture_position(int i, const std::string& nom, const char* lieu, UtilLecture* entreePrinc)
{
  std::string mot;
  *(entreePrinc->flot_donnee) >> mot;
  if (mot == "AuxNoeuds_")
    valeur_aux_noeuds(i) = true;
  else if (mot == "AuPti_")
    valeur_aux_noeuds(i) = false;
  else
  {
    std::cout << "\n erreur en lecture, de positionnement de la grandeur: " << nom
              << " qui doit etre AuxNoeuds_ ou AuPti_ "
              << " et on a  lu" << mot << " qui n'est pas acceptable  ";
    entreePrinc->MessageBuffer(std::string("**erreur**") + lieu);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
}

void Ponderation::LectureDonneesPonderation(const List_io<std::string>& noms_grandeurs, UtilLecture* entreePrinc,
                                            LesCourbes1D& lesCourbes1D)
{
  const int n = static_cast<int>(noms_grandeurs.size());
  if (type_grandeur.Taille() != n)
  {
    type_grandeur.Change_taille(n);
    valeur_aux_noeuds.Change_taille(n);
    Libere_courbes();
    c_proport.Change_taille(n);
    nom_courbes.Change_taille(n);
  }
  int i = 1;
  for (const std::string& nom : noms_grandeurs)
  {
    Lecture_courbe(i, entreePrinc, lesCourbes1D);
    type_grandeur(i) = Ddl_enum_etendu(nom);
    Lecture_position(i, nom, "", entreePrinc);
    ++i;
  }
}

void Ponderation::LectureDonneesPonderation_uneCourbe(Ddl_enum_etendu ddl, UtilLecture* entreePrinc,
                                                      LesCourbes1D& lesCourbes1D)
{
  // the tables are brought to one size first, so that the new factor is entry n+1 of each
  const int n = type_grandeur.Taille();
  type_grandeur.Change_taille(n + 1);
  valeur_aux_noeuds.Change_taille(n + 1);
  for (int i = n + 1; i <= c_proport.Taille(); ++i)
    Ponderation_outils::Libere(c_proport(i));
  c_proport.Change_taille(n + 1);
  nom_courbes.Change_taille(n + 1);
  type_grandeur(n + 1) = ddl;
  Lecture_courbe(n + 1, entreePrinc, lesCourbes1D);
  Lecture_position(n + 1, ddl.Nom(), "\nPonderation::LectureDonneesPonderation_uneCourbe(...", entreePrinc);
}

// ------------------------------------------------------------------ activation, evaluation

void Ponderation::Activation_donnees(Tableau<Noeud*>& tab_noeud, bool, LesPtIntegMecaInterne& lesPtMecaInt)
{
  const GrandeursAuPti& g = Pti();
  for (int i = 1; i <= type_grandeur.Taille(); ++i)
  {
    const Ddl_enum_etendu& q = type_grandeur(i);
    if (valeur_aux_noeuds(i))
    {
      for (int k = 1; k <= tab_noeud.Taille(); ++k)
      {
        KV_VERIF(tab_noeud(k)->Existe_ici(q.Enum()),
                 "\n erreur: la grandeur " << q << " n'existe pas "
                                           << " il n'est pas possible d'utiliser une loi des melanges avec cette grandeur "
                                           << " il manque sans doute des donnees !!! "
                                           << "\n Ponderation::Activation_donnees(...");
        tab_noeud(k)->Met_en_service(q.Enum());
      }
      continue;
    }
    KV_VERIF(lesPtMecaInt.NbPti() != 0, "\n *** erreur la loi des melanges ne peut pas s'utiliser ici telle quelle ***"
                                            << " demander une modification ! "
                                            << "\n \tPonderation::Activation_donnees(.. " << std::endl);
    if (q == g.def_duale_mises || q == g.spherique_eps || q == g.def_equivalente || q == g.def_duale_mises_maxi ||
        q == g.vitesse_def_equivalente)
    {
      for (int k = 1; k <= lesPtMecaInt.NbPti(); ++k)
        lesPtMecaInt(k).Change_statut_Invariants_deformation(true);
    }
    else if (q == g.spherique_sig)
    {
      for (int k = 1; k <= lesPtMecaInt.NbPti(); ++k)
        lesPtMecaInt(k).Change_statut_Invariants_contrainte(true);
    }
    else
    {
      std::cout << "\n erreur, le type de proportion " << q << " n'est pas disponible "
                << " pour l'instant au point d'integration ! "
                << "\n Ponderation::Activation_donnees(.... ";
    }
  }
}

double Ponderation::CalculPonderMultiplicatif(const PtIntegMecaInterne& ptintmeca, const Deformation& def,
                                              Enum_dure temps, const ThermoDonnee& dTP, const TenseurHH* gijHH_tdt,
                                              double e33) const
{
  const GrandeursAuPti& g = Pti();
  double ponder = 1.;
  for (int i = 1; i <= type_grandeur.Taille(); ++i)
  {
    const Ddl_enum_etendu& q = type_grandeur(i);
    double x = 0.;
    if (valeur_aux_noeuds(i))
    {
      x = def.DonneeInterpoleeScalaire(q.Enum(), temps);
    }
    else if (q.Nom_vide())
    {
      const double* taux = q.Enum() == PROP_CRISTA ? dTP.TauxCrista() : nullptr;
      if (q.Enum() == PROP_CRISTA && taux == nullptr)
      {
        std::cout << "\n erreur, le taux de cristalinite n'est pas disponible au point d'integration "
                  << " il n'est pas possible de calculer le niveau_declenchement_critere "
                  << "\n Ponderation::CalculPonderMultiplicatif(.... ";
        continue;
      }
      if (taux == nullptr)
      {
        std::cout << "\n erreur, le type  " << q << " n'est pas disponible "
                  << " pour l'instant au point d'integration ! "
                  << "\n Ponderation::CalculPonderMultiplicatif(.... ";
        continue;
      }
      x = *taux;
    }
    else if (q == g.def_equivalente)
      x = ptintmeca.Deformation_equi_const()(1);
    else if (q == g.def_duale_mises)
      x = ptintmeca.Deformation_equi_const()(2);
    else if (q == g.def_duale_mises_maxi)
      x = ptintmeca.Deformation_equi_const()(3);
    else if (q == g.vitesse_def_equivalente)
    {
      const double dt = ParaGlob::Variables_de_temps()->IncreTempsCourant();
      const double d = ptintmeca.Deformation_equi_const()(4);
      x = std::abs(dt) < ConstMath::trespetit ? d * ConstMath::tresgrand : d / dt;
    }
    else if (q == g.spherique_eps)
      x = gijHH_tdt != nullptr ? SpheriqueDeformation::Valeur(ptintmeca.EpsBB_const(), *gijHH_tdt, e33, def.Type_de_deformation())
                               : ptintmeca.EpsInvar_const()(1) / 3.;
    else if (q == g.spherique_sig)
      x = ptintmeca.SigInvar_const()(1) / 3.;
    else
    {
      std::cout << "\n erreur, le type  " << q << " n'est pas disponible "
                << " pour l'instant au point d'integration ! "
                << "\n Ponderation::CalculPonderMultiplicatif(.... ";
      continue;
    }
    ponder *= c_proport(i)->Valeur(x);
  }
  return ponder;
}

// ------------------------------------------------------------------ binding, checks, display

void Ponderation::Affectation_fonctions(LesCourbes1D& lesCourbes1D)
{
  const int n = nom_courbes.Taille();
  for (int i = n + 1; i <= c_proport.Taille(); ++i)
    Ponderation_outils::Libere(c_proport(i));
  c_proport.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    const std::string& nom = nom_courbes(i);
    if (c_proport(i) == nullptr)
    {
      KV_VERIF(lesCourbes1D.Existe(nom), "\n on ne trouve pas la courbes " << nom
                                             << " il vaut mieux s'arreter !! car il manque des donnees "
                                             << std::endl);
    }
    else
    {
      if (c_proport(i)->NomCourbe() == nom)
        continue;
      Ponderation_outils::Libere(c_proport(i));
      KV_VERIF(lesCourbes1D.Existe(nom), "\n on ne trouve pas la courbe " << nom
                                             << " il vaut mieux s'arreter !! car il manque des donnees "
                                             << std::endl);
    }
    c_proport(i) = lesCourbes1D.Trouve(nom);
  }
}

void Ponderation::Verif_complet() const
{
  for (int i = 1; i <= c_proport.Taille(); ++i)
    KV_VERIF(c_proport(i) != nullptr, "\n **** erreur1 Ponderation::Verif_complet(..."
                                          << "\n la fonction " << i << " n'est pas definie on ne peut pas continuer "
                                          << std::endl);
  KV_VERIF(type_grandeur.Taille() == valeur_aux_noeuds.Taille(),
           "\n **** erreur2 Ponderation::Verif_complet(..."
               << "\n le nombre de grandeur " << type_grandeur.Taille()
               << " est different du nombre de la taille d'indication : au noeud ou au pti "
               << valeur_aux_noeuds.Taille() << " on ne peut pas continuer " << std::endl);
  KV_VERIF(type_grandeur.Taille() == c_proport.Taille(),
           "\n **** erreur3 Ponderation::Verif_complet(..."
               << "\n la taille du tableau des grandeurs " << type_grandeur.Taille()
               << " est different du nombre de fonctions " << c_proport.Taille() << " on ne peut pas continuer "
               << std::endl);
  KV_VERIF(nom_courbes.Taille() == c_proport.Taille(),
           "\n **** erreur4 Ponderation::Verif_complet(..."
               << "\n la taille du tableau des noms de fonction " << nom_courbes.Taille()
               << " est different du nombre de fonctions " << c_proport.Taille() << " on ne peut pas continuer "
               << std::endl);
}

void Ponderation::Affiche() const
{
  std::cout << "\n Ponderation "
            << "nom_courbes " << nom_courbes;
  std::cout << "\n type_grandeur " << type_grandeur;
  std::cout << " valeur_aux_noeuds " << valeur_aux_noeuds;
  for (int i = 1; i <= c_proport.Taille(); ++i)
  {
    if (c_proport(i) != nullptr)
    {
      std::cout << "courbe(" << i << ")= ";
      c_proport(i)->Affiche();
    }
    else
      std::cout << "pointeur_null ";
  }
}

// ------------------------------------------------------------------ restart

void Ponderation::Ecriture_base_info(std::ostream& sort, int cas) const
{
  if (cas != 1)
    return;
  sort << "\n Ponderation "
       << "nom_courbes " << nom_courbes;
  sort << "\n type_grandeur " << type_grandeur;
  sort << " valeur_aux_noeuds " << valeur_aux_noeuds;
  for (int i = 1; i <= c_proport.Taille(); ++i)
  {
    if (c_proport(i) != nullptr)
    {
      sort << "courbe= ";
      LesCourbes1D::Ecriture_pour_base_info(sort, cas, c_proport(i));
    }
    else
      sort << "pointeur_null ";
  }
}

void Ponderation::Lecture_base_info(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D)
{
  if (cas != 1)
    return;
  const char* lieu = kLieuLecturePonder;
  Ponderation_outils::Label(ent, "Ponderation", lieu);
  Ponderation_outils::Label(ent, "nom_courbes", lieu);
  Ponderation_outils::Tableau_mots(ent, nom_courbes, lieu);
  Ponderation_outils::Label(ent, "type_grandeur", lieu);
  const int n = Ponderation_outils::Taille_tableau(ent, lieu);
  type_grandeur.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    const std::string mot = Ponderation_outils::Mot(ent, lieu);
    if (!Ddl_enum_etendu::VerifExistence(mot))
      Ponderation_outils::Erreur("on attendait une grandeur", mot, lieu);
    type_grandeur(i) = Ddl_enum_etendu(mot);
  }
  Ponderation_outils::Label(ent, "valeur_aux_noeuds", lieu);
  Ponderation_outils::Tableau_booleens(ent, valeur_aux_noeuds, lieu);
  for (int i = n + 1; i <= c_proport.Taille(); ++i)
    Ponderation_outils::Libere(c_proport(i));
  c_proport.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    if (Ponderation_outils::Choix(ent, "pointeur_null", "courbe=", lieu))
      Ponderation_outils::Libere(c_proport(i));
    else
    {
      c_proport(i) = lesCourbes1D.Lecture_pour_base_info(ent, cas, c_proport(i));
      Ponderation_outils::Verif_flux(ent, lieu);
    }
  }
}

void Ponderation::SchemaXML_Fonctions_nD(std::ostream&, Enum_IO_XML) const {}
