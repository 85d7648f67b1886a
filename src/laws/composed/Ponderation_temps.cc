/*
 * Gives a weight that depends on time alone, by evaluating one curve at the current time kept by
 * ParaGlob. The curve is read from the command file, restored from a restart record, or bound by
 * name after a name-only record. Ponderation_outils decides from the curve's name whether it is
 * cloned and deleted or merely shared. A curve must be in place before CalculPonder, and
 * Verif_complet is the check for that.
 */
#include "laws/composed/Ponderation_temps.h"

#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/composed/Ponderation_outils.h"

namespace {
const char* const kLieuLectureTemps = "\n Ponderation_temps::Lecture_base_info(...";
}  // namespace

Ponderation_temps::Ponderation_temps() : nom_courbe(".."), c_proport(nullptr) {}

Ponderation_temps::Ponderation_temps(const Ponderation_temps& a)
  : nom_courbe(a.nom_courbe), c_proport(Ponderation_outils::Copie(a.c_proport))
{
}

Ponderation_temps& Ponderation_temps::operator=(const Ponderation_temps& a)
{
  if (this == &a)
    return *this;
  // Copied before the old curve is released: if cloning throws, this weighting keeps its curve and
  // its name.
  Courbe1D* c = Ponderation_outils::Copie(a.c_proport);
  Ponderation_outils::Libere(c_proport);
  c_proport = c;
  nom_courbe = a.nom_courbe;
  return *this;
}

Ponderation_temps::~Ponderation_temps() { Ponderation_outils::Libere(c_proport); }

void Ponderation_temps::LectureDonneesPonderation(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D)
{
  *(entreePrinc->flot_donnee) >> nom_courbe;
  // A curve already held under this name is kept, and nothing more is read from the record.
  if (c_proport != nullptr && c_proport->NomCourbe() == nom_courbe)
    return;
  // Clears the pointer before the new reading, which may throw; the destructor then finds null and
  // not a deleted curve.
  Ponderation_outils::Libere(c_proport);
  c_proport = Ponderation_outils::Courbe_reference(nom_courbe, entreePrinc, lesCourbes1D);
}

double Ponderation_temps::CalculPonder() const
{
  // The pointer is not tested here, so a curve must be bound first. The time comes from shared
  // state: the result changes with the current time without any call on this object.
  return c_proport->Valeur(ParaGlob::Variables_de_temps()->TempsCourant());
}

void Ponderation_temps::Affectation_fonctions(LesCourbes1D& lesCourbes1D)
{
  // Nothing is searched when the curve held already bears the name, so repeated calls are
  // harmless.
  if (c_proport != nullptr && c_proport->NomCourbe() == nom_courbe)
    return;
  // Must be noted before Libere sets the pointer to null; it chooses between the two error
  // messages.
  const bool tenue = c_proport != nullptr;
  Ponderation_outils::Libere(c_proport);
  if (!lesCourbes1D.Existe(nom_courbe))
  {
    if (tenue)
      KV_ARRET("\n **** erreur1 Ponderation_temps::Affectation_fonctions(..."
               << "\n on ne trouve pas la courbe " << nom_courbe
               << " il vaut mieux s'arreter !! car il manque des donnees " << std::endl);
    KV_ARRET("\n **** erreur2 Ponderation_temps::Affectation_fonctions(..."
             << "\n on ne trouve pas la courbes " << nom_courbe
             << " il vaut mieux s'arreter !! car il manque des donnees " << std::endl);
  }
  c_proport = lesCourbes1D.Trouve(nom_courbe);
}

void Ponderation_temps::Verif_complet() const
{
  KV_VERIF(c_proport != nullptr, "\n **** erreur1 Ponderation_temps::Verif_complet(..."
                                     << "\n la fonction "
                                     << " n'est pas definie on ne peut pas continuer " << std::endl);
}

void Ponderation_temps::Affiche() const
{
  std::cout << "\n Ponderation_temps " << nom_courbe << " ";
  if (c_proport != nullptr)
  {
    std::cout << "courbe= ";
    c_proport->Affiche();
  }
  else
    std::cout << "pointeur_null ";
}

void Ponderation_temps::Ecriture_base_info(std::ostream& sort, int cas, bool nom_seul) const
{
  if (cas != 1)
    return;
  // the blank keeps the name a word of its own
  sort << "\n Ponderation_temps " << nom_courbe << " ";
  // The name-only record ends here, without "pointeur_null", so the reader without a registry must
  // be used for it.
  if (nom_seul)
    return;
  // A full record reads "Ponderation_temps name courbe= ..." or "Ponderation_temps name
  // pointeur_null".
  if (c_proport != nullptr)
  {
    sort << "courbe= ";
    LesCourbes1D::Ecriture_pour_base_info(sort, cas, c_proport);
  }
  else
    sort << "pointeur_null ";
}

void Ponderation_temps::Lecture_base_info(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D)
{
  if (cas != 1)
    return;
  // The label and the name are common to both records, so the short reader takes them and leaves
  // the stream on the word that announces the curve.
  Lecture_base_info(ent, cas);
  if (Ponderation_outils::Choix(ent, "pointeur_null", "courbe=", kLieuLectureTemps))
    Ponderation_outils::Libere(c_proport);
  else
  {
    c_proport = lesCourbes1D.Lecture_pour_base_info(ent, cas, c_proport);
    // The registry's reader does not go through the checked word readers, so a failed stream is
    // caught here.
    Ponderation_outils::Verif_flux(ent, kLieuLectureTemps);
  }
}

void Ponderation_temps::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  Ponderation_outils::Label(ent, "Ponderation_temps", kLieuLectureTemps);
  // Only the name changes; the curve held stays as it was until Affectation_fonctions compares the
  // names.
  nom_courbe = Ponderation_outils::Mot(ent, kLieuLectureTemps);
}
