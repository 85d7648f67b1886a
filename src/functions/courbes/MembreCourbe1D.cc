/*
 * Holds one curve used by a composite curve, either owned or shared. The pair courbe and nom
 * carries the state: nom is INTERNE for an owned curve and EXTERNE for a shared one, and after a
 * name is read it is that name, with courbe null, until it is bound. Reading sets the name or
 * builds the curve, Lien later binds the name through Definir, and Libere deletes only what is
 * INTERNE.
 */
#include "functions/courbes/MembreCourbe1D.h"

#include <iostream>

#include "enums/EnumCourbe1D.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"

namespace {
const char* const INTERNE = "i_interne_i";
const char* const EXTERNE = "e_externe_e";
}  // namespace

MembreCourbe1D::MembreCourbe1D(const MembreCourbe1D& m) : courbe(nullptr), nom(m.nom)
{
  if (m.courbe != nullptr)
  {
    // A curve named "_" is cloned so that each member deletes its own; sharing it would delete it
    // twice.
    if (m.courbe->NomCourbe() == "_")
    {
      courbe = Courbe1D::New_Courbe1D(*m.courbe);
      nom = INTERNE;
    }
    else
      courbe = m.courbe;
  }
}

MembreCourbe1D::~MembreCourbe1D() { Libere(); }

// Reads nom to decide on deletion, so callers change nom only after this call.
void MembreCourbe1D::Libere()
{
  if (courbe != nullptr && nom == INTERNE)
    delete courbe;
  courbe = nullptr;
}

void MembreCourbe1D::Definir(Courbe1D* c)
{
  if (c == nullptr)
    return;
  // Going on to Libere would delete an owned curve and then bind the dead pointer.
  if (c == courbe)
  {
    if (nom != INTERNE)
      nom = EXTERNE;
    return;
  }
  Libere();
  if (c->NomCourbe() == "_")
  {
    courbe = Courbe1D::New_Courbe1D(*c);
    nom = INTERNE;
  }
  else
  {
    courbe = c;
    nom = EXTERNE;
  }
}

void MembreCourbe1D::LectureMot(const std::string& mot, UtilLecture* entreePrinc)
{
  Libere();
  if (Type_EnumCourbe1D_existe(mot))
  {
    nom = "_";
    courbe = Courbe1D::New_Courbe1D(nom, Id_Nom_Courbe1D(mot));
    // Marked as owned before reading, so a read that throws still leaves the curve to Libere.
    nom = INTERNE;
    courbe->LectDonnParticulieres_courbes("_", entreePrinc);
  }
  else
    nom = mot;
}

void MembreCourbe1D::ListeDependance(std::list<std::string>& lico) const
{
  if (courbe == nullptr)
    lico.push_back(nom);
  else if (nom == INTERNE && courbe->DependAutreCourbes())
  {
    // ListDependanceCourbes may clear the list it gets, as the union's does, which would lose the
    // names of earlier members.
    std::list<std::string> interne;
    courbe->ListDependanceCourbes(interne);
    lico.splice(lico.end(), interne);
  }
}

void MembreCourbe1D::Lien(std::list<Courbe1D*>& liptco)
{
  if (courbe == nullptr)
  {
    for (Courbe1D* c : liptco)
      if (c != nullptr && c->NomCourbe() == nom)
      {
        Definir(c);
        return;
      }
  }
  else if (nom == INTERNE && courbe->DependAutreCourbes())
    courbe->Lien_entre_courbe(liptco);
}

bool MembreCourbe1D::Depend() const
{
  return courbe == nullptr || (nom == INTERNE && courbe->DependAutreCourbes());
}

void MembreCourbe1D::Affiche() const
{
  if (courbe == nullptr)
    std::cout << nom << " (non definie) ";
  else if (courbe->NomCourbe() == "_")
    courbe->Affiche();
  else
    std::cout << courbe->NomCourbe() << " ";
}

void MembreCourbe1D::Ecriture(std::ostream& sort, const char* etiquette, const char* marqueur, int cas) const
{
  // Each branch writes three words (label, marker or name, kind), because Lecture takes three
  // before it looks at them.
  if (courbe != nullptr && courbe->NomCourbe() == "_")
  {
    sort << "\n " << etiquette << "  " << marqueur << " " << courbe->Type_courbe();
    courbe->Ecriture_base_info(sort, cas);
  }
  else if (courbe != nullptr)
    sort << "\n " << etiquette << " " << courbe->NomCourbe() << " " << courbe->Type_courbe();
  else
  {
    // a member still absent is written by its name, to be linked again after reading
    sort << "\n " << etiquette << " " << nom << " " << AUCUNE_COURBE1D;
  }
}

void MembreCourbe1D::Lecture(std::istream& ent, const char* etiquette, const char* marqueur, int cas,
                             const std::string& message, const std::string& qui)
{
  std::string mot, membre, type;
  ent >> mot >> membre >> type;
  KV_VERIF(mot == etiquette, message << " et on a lu " << mot << " " << qui);
  if (membre == marqueur)
  {
    Libere();
    courbe = Courbe1D::New_Courbe1D("_", Id_Nom_Courbe1D(type));
    // owned before it reads: a record that fails leaves it to the member's release
    nom = INTERNE;
    courbe->Lecture_base_info(ent, cas);
  }
  else
  {
    // a named member: an owned one is released, a shared one of another name dropped
    if (courbe != nullptr && (nom == INTERNE || courbe->NomCourbe() != membre))
      Libere();
    // For a member sharing cf1, a record naming cf1 keeps the pointer; one naming cf2 leaves
    // courbe null and nom equal to cf2 for a later Lien.
    nom = (courbe != nullptr) ? std::string(EXTERNE) : membre;
  }
}

void MembreCourbe1D::Absente(const std::string& nom_composite, const std::string& nom_membre)
{
  KV_ARRET("\n *** erreur, la courbe " << nom_membre << " utilisee par la courbe " << nom_composite
           << " n'est pas definie (courbe non liee) " << std::endl);
}
