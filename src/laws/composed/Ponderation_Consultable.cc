#include "laws/composed/Ponderation_Consultable.h"

#include <iostream>

#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/composed/Ponderation_outils.h"

namespace {
const char* const kLieuLectureConsultable = "\n Ponderation_Consultable::Lecture_base_info(...";
}  // namespace

Ponderation_Consultable::Ponderation_Consultable() = default;

Ponderation_Consultable::Ponderation_Consultable(const Ponderation_Consultable& a)
  : nom_grandeur_consultable(a.nom_grandeur_consultable), c_proport(a.c_proport), nom_courbes(a.nom_courbes)
{
  for (int i = 1; i <= c_proport.Taille(); ++i)
    c_proport(i) = Ponderation_outils::Copie(a.c_proport(i));
}

Ponderation_Consultable& Ponderation_Consultable::operator=(const Ponderation_Consultable& a)
{
  if (this == &a)
    return *this;
  Tableau<Courbe1D*> copies(a.c_proport.Taille());
  for (int i = 1; i <= copies.Taille(); ++i)
    copies(i) = Ponderation_outils::Copie(a.c_proport(i));
  Libere_courbes();
  nom_grandeur_consultable = a.nom_grandeur_consultable;
  c_proport = copies;
  nom_courbes = a.nom_courbes;
  return *this;
}

Ponderation_Consultable::~Ponderation_Consultable() { Libere_courbes(); }

void Ponderation_Consultable::Libere_courbes()
{
  for (int i = 1; i <= c_proport.Taille(); ++i)
    Ponderation_outils::Libere(c_proport(i));
  c_proport.Change_taille(0);
}

void Ponderation_Consultable::Affectation_fonctions(LesCourbes1D& lesCourbes1D)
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
      KV_VERIF(lesCourbes1D.Existe(nom), "\n **** erreur2 Ponderation_Consultable::Affectation_fonctions(..."
                                             << "\n on ne trouve pas la courbes " << nom
                                             << " il vaut mieux s'arreter !! car il manque des donnees "
                                             << std::endl);
    }
    else
    {
      if (c_proport(i)->NomCourbe() == nom)
        continue;
      Ponderation_outils::Libere(c_proport(i));
      KV_VERIF(lesCourbes1D.Existe(nom), "\n **** erreur1 Ponderation_Consultable::Affectation_fonctions(..."
                                             << "\n on ne trouve pas la courbe " << nom
                                             << " il vaut mieux s'arreter !! car il manque des donnees "
                                             << std::endl);
    }
    c_proport(i) = lesCourbes1D.Trouve(nom);
  }
}

void Ponderation_Consultable::Verif_complet() const
{
  KV_VERIF(nom_grandeur_consultable.Taille() == c_proport.Taille(),
           "\n **** erreur1 Ponderation_Consultable::Verif_complet(..."
               << "\n le nombre de grandeur consultable " << nom_grandeur_consultable.Taille()
               << " est different du nombre de courbes " << c_proport.Taille() << " on ne peut pas continuer "
               << std::endl);
  KV_VERIF(nom_courbes.Taille() == c_proport.Taille(),
           "\n **** erreur2 Ponderation_Consultable::Verif_complet(..."
               << "\n le nombre de noms de fonction " << nom_courbes.Taille() << " est different du nombre de courbes "
               << c_proport.Taille() << " on ne peut pas continuer " << std::endl);
  for (int i = 1; i <= c_proport.Taille(); ++i)
    KV_VERIF(c_proport(i) != nullptr, "\n **** erreur3 Ponderation_Consultable::Verif_complet(..."
                                          << "\n la fonction " << i << " n'est pas definie on ne peut pas continuer "
                                          << std::endl);
}

void Ponderation_Consultable::Ecriture_base_info(std::ostream& sort, int cas) const
{
  if (cas != 1)
    return;
  sort << "\n Ponderation_Consultable " << nom_courbes;
  sort << " grandeurs_consultables " << nom_grandeur_consultable;
  sort << " nb_courbes= " << c_proport.Taille() << " ";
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

void Ponderation_Consultable::Lecture_base_info(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D)
{
  if (cas != 1)
    return;
  const char* lieu = kLieuLectureConsultable;
  Ponderation_outils::Label(ent, "Ponderation_Consultable", lieu);
  Ponderation_outils::Tableau_mots(ent, nom_courbes, lieu);
  Ponderation_outils::Label(ent, "grandeurs_consultables", lieu);
  Ponderation_outils::Tableau_mots(ent, nom_grandeur_consultable, lieu);
  Ponderation_outils::Label(ent, "nb_courbes=", lieu);
  const int n = Ponderation_outils::Compte(ent, lieu);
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
