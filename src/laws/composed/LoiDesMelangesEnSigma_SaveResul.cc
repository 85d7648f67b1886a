// The per-point record of the mixture law: per internal law its record, its stress and
// weighted contribution at t and t+dt and its energies; the proportion of the point.

#include <iostream>
#include <string>

#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "laws/composed/LoiDesMelangesEnSigma.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurHH.h"

using SaveMel = LoiDesMelangesEnSigma::SaveResul_LoiDesMelangesEnSigma;

namespace {

// Appends copies to cible without emptying it first, so a caller that replaces a list must free it
// beforehand. A null entry is kept as null: entry k of every list of the record belongs to
// internal law k.
void Clone_tenseurs_mel(std::list<TenseurHH*>& cible, const std::list<TenseurHH*>& source)
{
  for (const TenseurHH* t : source)
    cible.push_back(t != nullptr ? NevezTenseurHH(*t) : nullptr);
}

// Frees the tensors the list owns. Emptying it afterwards matters, because operator= refills the
// same list and the destructor would otherwise delete the old pointers again.
void Libere_tenseurs_mel(std::list<TenseurHH*>& l)
{
  for (TenseurHH* t : l)
    delete t;
  l.clear();
}

// Values of source into cible, in place (same length).
void Copie_tenseurs_mel(std::list<TenseurHH*>& cible, const std::list<TenseurHH*>& source)
{
  // The loop is bounded by cible alone, so source must have at least as many entries.
  auto s = source.begin();
  for (auto c = cible.begin(); c != cible.end(); ++c, ++s)
  {
    // A null source entry leaves the target tensor with its present values; it is not reset to
    // null or zero.
    if (*s == nullptr)
      continue;
    // With equal dimensions only the values are copied and the tensor stays at its address.
    // Otherwise the entry is replaced by a clone of the source, which also covers a target that is
    // still null.
    if (*c != nullptr && (*c)->Dimension() == (*s)->Dimension())
      **c = **s;
    else
    {
      delete *c;
      *c = NevezTenseurHH(**s);
    }
  }
}

const char* const lieu_mel = " \n LoiDesMelangesEnSigma::SaveResul_LoiDesMelangesEnSigma::Lecture_base_info(..";

}  // namespace

SaveMel::SaveResul_LoiDesMelangesEnSigma()
{
  KV_ARRET("\n erreur, le constructeur par defaut ne doit pas etre utilise !"
           << "\n LoiDesMelangesEnSigma::SaveResul_LoiDesMelangesEnSigma::SaveResul_LoiDesMelangesEnSigma()");
}

// Takes deep copies of the records and tensors, so the caller still owns, and must free, what it
// passed. The six lists run in parallel, one entry per internal law.
SaveMel::SaveResul_LoiDesMelangesEnSigma(const std::list<SaveResul*>& saves, const std::list<TenseurHH*>& sig,
                                         const std::list<TenseurHH*>& sig_t, const std::list<TenseurHH*>& J,
                                         const std::list<TenseurHH*>& J_t, const std::list<EnergieMeca>& energ,
                                         const std::list<EnergieMeca>& energ_t, int type_evol)
    : l_energ(energ), l_energ_t(energ_t), type_evol_prop(type_evol)
{
  for (const SaveResul* s : saves)
    liste_des_SaveResul.push_back(s != nullptr ? s->Nevez_SaveResul() : nullptr);
  Clone_tenseurs_mel(l_sigoHH, sig);
  Clone_tenseurs_mel(l_sigoHH_t, sig_t);
  Clone_tenseurs_mel(J_sigoHH, J);
  Clone_tenseurs_mel(J_sigoHH_t, J_t);
}

// The energies and scalars can be copied as they are, but the lists of pointers must be cloned:
// shared pointers would be deleted by both destructors.
SaveMel::SaveResul_LoiDesMelangesEnSigma(const SaveResul_LoiDesMelangesEnSigma& a)
    : Loi_comp_abstraite::SaveResul(a),
      l_energ(a.l_energ),
      l_energ_t(a.l_energ_t),
      proportion(a.proportion),
      proportion_t(a.proportion_t),
      type_evol_prop(a.type_evol_prop)
{
  for (const SaveResul* s : a.liste_des_SaveResul)
    liste_des_SaveResul.push_back(s != nullptr ? s->Nevez_SaveResul() : nullptr);
  Clone_tenseurs_mel(l_sigoHH, a.l_sigoHH);
  Clone_tenseurs_mel(l_sigoHH_t, a.l_sigoHH_t);
  Clone_tenseurs_mel(J_sigoHH, a.J_sigoHH);
  Clone_tenseurs_mel(J_sigoHH_t, a.J_sigoHH_t);
  deja_actif_sur_iter[0] = a.deja_actif_sur_iter[0];
  deja_actif_sur_iter[1] = a.deja_actif_sur_iter[1];
}

SaveMel::~SaveResul_LoiDesMelangesEnSigma()
{
  for (SaveResul* s : liste_des_SaveResul)
    delete s;
  Libere_tenseurs_mel(l_sigoHH);
  Libere_tenseurs_mel(l_sigoHH_t);
  Libere_tenseurs_mel(J_sigoHH);
  Libere_tenseurs_mel(J_sigoHH_t);
}

Loi_comp_abstraite::SaveResul& SaveMel::operator=(const Loi_comp_abstraite::SaveResul& a)
{
  // The cast on a reference throws std::bad_cast if a is the record of another kind of law, before
  // anything here is changed.
  const auto& s = dynamic_cast<const SaveResul_LoiDesMelangesEnSigma&>(a);
  if (&s == this)
    return *this;
  // With the same number of entries the assignment reuses the existing objects, otherwise
  // everything is freed and cloned. Only the records and l_sigoHH are compared: the other three
  // tensor lists are taken to have the length of l_sigoHH.
  if (s.liste_des_SaveResul.size() == liste_des_SaveResul.size() && s.l_sigoHH.size() == l_sigoHH.size())
  {
    auto is = s.liste_des_SaveResul.begin();
    for (auto it = liste_des_SaveResul.begin(); it != liste_des_SaveResul.end(); ++it, ++is)
    {
      // Same rule as Copie_tenseurs_mel: where the source has no record, the one already here is
      // kept.
      if (*is == nullptr)
        continue;
      if (*it != nullptr)
        **it = **is;
      else
        *it = (*is)->Nevez_SaveResul();
    }
    Copie_tenseurs_mel(l_sigoHH, s.l_sigoHH);
    Copie_tenseurs_mel(l_sigoHH_t, s.l_sigoHH_t);
    Copie_tenseurs_mel(J_sigoHH, s.J_sigoHH);
    Copie_tenseurs_mel(J_sigoHH_t, s.J_sigoHH_t);
  }
  else
  {
    // The old contents can be freed before the cloning, since s is known here to be another
    // object.
    for (SaveResul* r : liste_des_SaveResul)
      delete r;
    liste_des_SaveResul.clear();
    for (const SaveResul* r : s.liste_des_SaveResul)
      liste_des_SaveResul.push_back(r != nullptr ? r->Nevez_SaveResul() : nullptr);
    Libere_tenseurs_mel(l_sigoHH);
    Libere_tenseurs_mel(l_sigoHH_t);
    Libere_tenseurs_mel(J_sigoHH);
    Libere_tenseurs_mel(J_sigoHH_t);
    Clone_tenseurs_mel(l_sigoHH, s.l_sigoHH);
    Clone_tenseurs_mel(l_sigoHH_t, s.l_sigoHH_t);
    Clone_tenseurs_mel(J_sigoHH, s.J_sigoHH);
    Clone_tenseurs_mel(J_sigoHH_t, s.J_sigoHH_t);
  }
  proportion = s.proportion;
  proportion_t = s.proportion_t;
  type_evol_prop = s.type_evol_prop;
  l_energ = s.l_energ;
  l_energ_t = s.l_energ_t;
  deja_actif_sur_iter[0] = s.deja_actif_sur_iter[0];
  deja_actif_sur_iter[1] = s.deja_actif_sur_iter[1];
  return *this;
}

// Makes the state at t+dt the new state at t, first in the internal records, then in the mixture's
// own stresses, contributions, energies and proportion.
void SaveMel::TdtversT()
{
  for (SaveResul* s : liste_des_SaveResul)
    if (s != nullptr)
      s->TdtversT();
  Copie_tenseurs_mel(l_sigoHH_t, l_sigoHH);
  Copie_tenseurs_mel(J_sigoHH_t, J_sigoHH);
  l_energ_t = l_energ;
  proportion_t = proportion;
  // The proportion at t is saved first, then the current one goes back to 1. Proportion() caps its
  // result by the current value when type_evol_prop is 1 or 2: after a step ended at 0.4, type 1
  // stays limited to 0.4, while type 2 starts the new step with a cap of 1.
  if (type_evol_prop == 2)
    proportion = 1.;
  deja_actif_sur_iter[0] = deja_actif_sur_iter[1] = false;
}

// The reverse of TdtversT: the state at t+dt is overwritten by the one at t, so that the step can
// be computed again from its start.
void SaveMel::TversTdt()
{
  for (SaveResul* s : liste_des_SaveResul)
    if (s != nullptr)
      s->TversTdt();
  Copie_tenseurs_mel(l_sigoHH, l_sigoHH_t);
  Copie_tenseurs_mel(J_sigoHH, J_sigoHH_t);
  l_energ = l_energ_t;
  proportion = proportion_t;
  // Same rule as in TdtversT: with type 2 the cap is lifted for the step about to be computed.
  if (type_evol_prop == 2)
    proportion = 1.;
  deja_actif_sur_iter[0] = deja_actif_sur_iter[1] = false;
}

void SaveMel::Ecriture_base_info(std::ostream& sort, int cas)
{
  // Only the values at t are written, since the reading rebuilds those at t+dt from them. Each
  // label is followed by a blank because the reading takes it as a separate word.
  sort << "\n S_R_LoiMeSig  " << " prop= " << proportion_t << " ";
  if (cas == 1)
    sort << " type_evol_prop= " << type_evol_prop << " ";
  sort << " deja_actif_sur_iter= " << deja_actif_sur_iter[0] << " " << deja_actif_sur_iter[1] << " ";
  sort << liste_des_SaveResul.size() << " ";
  auto isig = l_sigoHH_t.begin();
  auto iJ = J_sigoHH_t.begin();
  auto ie = l_energ_t.begin();
  for (SaveResul* s : liste_des_SaveResul)
  {
    if (s != nullptr)
      s->Ecriture_base_info(sort, cas);
    sort << "  ";
    (*isig++)->Ecriture(sort);
    sort << " ";
    (*iJ++)->Ecriture(sort);
    sort << " " << *ie++;
  }
}

void SaveMel::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "S_R_LoiMeSig", "\n erreur en lecture du conteneur de la loi des melanges, on attendait S_R_LoiMeSig"
                                      << " et on a lu: " << mot << lieu_mel);
  // The reading follows the order of Ecriture_base_info. The labels are read into mot and dropped:
  // "prop= 0.3" gives the word "prop=", then the number.
  ent >> mot >> proportion_t;
  if (cas == 1)
    ent >> mot >> type_evol_prop;
  ent >> mot >> deja_actif_sur_iter[0] >> deja_actif_sur_iter[1];
  long long nb = -1;
  ent >> nb;
  KV_VERIF(!ent.fail(), "\n erreur en lecture du conteneur de la loi des melanges " << lieu_mel);
  // Nothing is created here: the record must already be built with its internal laws, and the
  // stream only fills it.
  KV_VERIF(nb == static_cast<long long>(liste_des_SaveResul.size()),
           "\n le nombre de loi definit est different de celui lu donc il y a un pb d'initialisation" << lieu_mel);
  auto isig = l_sigoHH_t.begin();
  auto iJ = J_sigoHH_t.begin();
  auto ie = l_energ_t.begin();
  for (SaveResul* s : liste_des_SaveResul)
  {
    // A null record wrote nothing, so nothing is read for it; the same entries must be null at
    // writing and at reading.
    if (s != nullptr)
      s->Lecture_base_info(ent, cas);
    (*isig++)->Lecture(ent);
    (*iJ++)->Lecture(ent);
    ent >> *ie++;
    KV_VERIF(!ent.fail(), "\n erreur en lecture du conteneur de la loi des melanges " << lieu_mel);
  }
  // Only the values at t have been read, so the current ones are set from them, in the internal
  // records too.
  TversTdt();
}

void SaveMel::Affiche() const
{
  std::cout << "\n SaveResul_LoiDesMelangesEnSigma: ";
  std::cout << "\n liste_des_SaveResul: ";
  for (SaveResul* s : liste_des_SaveResul)
    if (s != nullptr)
    {
      std::cout << "\n ";
      s->Affiche();
    }
  auto liste = [](const char* titre, const std::list<TenseurHH*>& l) {
    std::cout << titre;
    for (const TenseurHH* t : l)
      if (t != nullptr)
        t->Ecriture(std::cout);
  };
  liste("\n l_sigoHH: ", l_sigoHH);
  liste("\n l_sigoHH_t: ", l_sigoHH_t);
  liste("\n J_sigoHH: ", J_sigoHH);
  liste("\n J_sigoHH_t: ", J_sigoHH_t);
  std::cout << "\n l_energ: ";
  for (const EnergieMeca& e : l_energ)
    std::cout << e;
  std::cout << "\n l_energ_t: ";
  for (const EnergieMeca& e : l_energ_t)
    std::cout << e;
  std::cout << "\n proportion= " << proportion << " proportion_t= " << proportion_t << " ";
  std::cout << "\n deja_actif_sur_iter(1 et 2)= " << deja_actif_sur_iter[0] << " " << deja_actif_sur_iter[1] << " ";
  std::cout << "\n .. fin SaveResul_LoiDesMelangesEnSigma:.. \n";
}

void SaveMel::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  for (SaveResul* s : liste_des_SaveResul)
    if (s != nullptr)
      s->ChBase_des_grandeurs(beta, gamma);
  // The tensors of both times change base together, since the incremental mixture subtracts and
  // adds them component by component.
  for (std::list<TenseurHH*>* l : {&l_sigoHH, &l_sigoHH_t, &J_sigoHH, &J_sigoHH_t})
    for (TenseurHH* t : *l)
      if (t != nullptr)
        t->ChBase(gamma, false);
}

void SaveMel::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                 const Loi_comp_abstraite* loi)
{
  // If loi is not a mixture law, or is null, the cast gives null and each internal record receives
  // loi itself.
  const auto* mel = dynamic_cast<const LoiDesMelangesEnSigma*>(loi);
  int i = 0;
  for (SaveResul* s : liste_des_SaveResul)
  {
    // Null records are counted too, so the number stays that of the law: with a null first entry,
    // the second still gets Loi_interne2().
    ++i;
    if (s == nullptr)
      continue;
    const Loi_comp_abstraite* interne =
        mel == nullptr ? loi : (i == 1 ? mel->Loi_interne1() : mel->Loi_interne2());
    s->Complete_SaveResul(bloc, tab_coor, interne);
  }
}

double SaveMel::Deformation_plastique()
{
  KV_ARRET("\n pour l'instant cette option n'est pas implante dans le cas d'une loi"
           << "\n double Loi_comp_abstraite::SaveResul_LoiDesMelangesEnSigma::Deformation_plastique()");
}
