#include "laws/composed/Ponderation_GGlobal.h"

#include <iostream>

#include "containers/Tableau.h"
#include "enums/Enum_GrandeurGlobale.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/composed/Ponderation_outils.h"

namespace {
const char* const kLieuLectureGGlobal = "\n Ponderation_GGlobal::Lecture_base_info(...";

// Whether the function uses the global quantity named nom: by one of its global names,
// or by the quantity that the lower-case form of nom names.
bool Utilise_globale(const Fonction_nD& f, const std::string& nom)
{
  const Tableau<std::string>& noms = f.Nom_variables_globales();
  for (int i = 1; i <= noms.Taille(); ++i)
    if (noms(i) == nom)
      return true;
  const std::string minus = Minuscules(nom);
  if (!EstUneGrandeurGlobale(minus))
    return false;
  const Enum_GrandeurGlobale g = Id_nom_GrandeurGlobale(minus);
  const Tableau<Enum_GrandeurGlobale>& enus = f.Enu_variables_globales();
  for (int i = 1; i <= enus.Taille(); ++i)
    if (enus(i) == g)
      return true;
  return false;
}
}  // namespace

Ponderation_GGlobal::Ponderation_GGlobal() : nom_fonction(".."), c_proport(nullptr) {}

Ponderation_GGlobal::Ponderation_GGlobal(const Ponderation_GGlobal& a)
  : nom_fonction(a.nom_fonction), c_proport(Ponderation_outils::Copie(a.c_proport))
{
}

Ponderation_GGlobal& Ponderation_GGlobal::operator=(const Ponderation_GGlobal& a)
{
  if (this == &a)
    return *this;
  Fonction_nD* f = Ponderation_outils::Copie(a.c_proport);
  Ponderation_outils::Libere(c_proport);
  c_proport = f;
  nom_fonction = a.nom_fonction;
  return *this;
}

Ponderation_GGlobal::~Ponderation_GGlobal() { Ponderation_outils::Libere(c_proport); }

void Ponderation_GGlobal::LecturePonderation(const List_io<std::string>& noms_grandeurs, UtilLecture* entreePrinc,
                                             LesFonctions_nD& lesFonctionsnD)
{
  Ponderation_outils::Lecture_fonction(entreePrinc, lesFonctionsnD, nom_fonction, c_proport);
  if (noms_grandeurs.empty())
    return;
  const int k = static_cast<int>(noms_grandeurs.size());
  const Fonction_nD& f = *c_proport;
  bool erreur = true;
  if (f.NbVariable_globale() < k)
    std::cout << "\n erreur en lecture, la fonction nD " << nom_fonction << " utilise  " << f.NbVariable_globale()
              << " variables alors qu'il en faut " << k << " elle n'est donc pas utilisable !! ";
  else if (f.NbVariable_locale() != 0)
    std::cout << "\n erreur en lecture, la fonction nD " << nom_fonction << " utilise  " << f.NbVariable_locale()
              << " variables locales alors qu'elle ne doit utiliser que des variables globales "
              << " elle n'est donc pas utilisable !! ";
  else if (f.NbComposante() != 1)
    std::cout << "\n erreur en lecture, la fonction " << nom_fonction << " est une fonction vectorielle a   "
              << f.NbComposante() << " composante alors qu'elle devrait etre scalaire ! "
              << " elle n'est donc pas utilisable !! ";
  else
  {
    erreur = false;
    for (const std::string& nom : noms_grandeurs)
    {
      if (Utilise_globale(f, nom))
        continue;
      std::cout << "\n erreur en lecture, la fonction " << nom_fonction << " devrait contenir la grandeur globale  "
                << nom << " et ce n'est pas le cas !  "
                << " elle n'est donc pas utilisable !! ";
      erreur = true;
      break;
    }
  }
  if (erreur)
  {
    entreePrinc->MessageBuffer("\n**erreur** \n Ponderation_GGlobal::LecturePonderation(...");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
}

void Ponderation_GGlobal::Affectation_fonctions(LesFonctions_nD& lesFonctionsnD)
{
  Ponderation_outils::Affectation_fonction(lesFonctionsnD, nom_fonction, c_proport, "Ponderation_GGlobal");
}

Fonction_nD* Ponderation_GGlobal::Verif_complet() const
{
  KV_VERIF(c_proport != nullptr, "\n **** erreur1 Ponderation_GGlobal::Verif_complet(..."
                                     << "\n la fonction "
                                     << " n'est pas definie on ne peut pas continuer " << std::endl);
  return c_proport;
}

void Ponderation_GGlobal::Affiche() const
{
  std::cout << "\n Ponderation_GGlobal " << nom_fonction << " ";
  if (c_proport != nullptr)
  {
    std::cout << "fonction ";
    c_proport->Affiche();
  }
  else
    std::cout << "pointeur_null ";
}

void Ponderation_GGlobal::Ecriture_base_info(std::ostream& sort, int cas, bool nom_seul) const
{
  if (cas != 1)
    return;
  // the blank keeps the name a word of its own
  sort << "\n Ponderation_GGlobal " << nom_fonction << " ";
  if (!nom_seul)
    Ponderation_outils::Ecriture_fonction(sort, cas, c_proport);
}

void Ponderation_GGlobal::Lecture_base_info(std::istream& ent, int cas, LesFonctions_nD& lesFonctionsnD)
{
  if (cas != 1)
    return;
  Lecture_base_info(ent, cas);
  Ponderation_outils::Lecture_fonction(ent, cas, lesFonctionsnD, c_proport, kLieuLectureGGlobal);
}

void Ponderation_GGlobal::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  Ponderation_outils::Label(ent, "Ponderation_GGlobal", kLieuLectureGGlobal);
  nom_fonction = Ponderation_outils::Mot(ent, kLieuLectureGGlobal);
}

void Ponderation_GGlobal::SchemaXML_Fonctions_nD(std::ostream&, Enum_IO_XML) const {}
