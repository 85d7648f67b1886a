// The per-point record of the additive law: per internal law its record, its stress and
// energies at t and t+dt, and its weight at t and t+dt when the law is weighted.

#include <iostream>
#include <string>

#include "frame/Sortie.h"
#include "laws/composed/LoiAdditiveEnSigma.h"
#include "tensors/ordre2/NevezTenseur.h"

using SaveAdd = LoiAdditiveEnSigma::SaveResul_LoiAdditiveEnSigma;

// Keeps one point's data in parallel containers where a given rank refers to the same internal law
// throughout, so null records hold their place instead of being dropped. The object owns its
// records and stress tensors: copies clone them through Copie_de, and Libere deletes them.
// TdtversT carries the t+dt values onto t and TversTdt does the reverse, in both cases for the
// internal records too. A restart stores only the values at t, and reading them back ends with
// TversTdt so that both times agree.
SaveAdd::SaveResul_LoiAdditiveEnSigma()
{
  std::cout << "\n erreur, le constructeur par defaut ne doit pas etre utilise !"
            << "\n LoiAdditiveEnSigma::SaveResul_LoiAdditiveEnSigma::SaveResul_LoiAdditiveEnSigma()"
            << "\n LoiAdditiveEnSigma::SaveResul_LoiAdditiveEnSigma::SaveResul_LoiAdditiveEnSigma()";
  Sortie(1);
}

// The stress and energy vectors need one entry per record, since later loops walk the records and
// use their rank as index into the vectors.
SaveAdd::SaveResul_LoiAdditiveEnSigma(const std::list<SaveResul*>& l_des_SaveResul,
                                      const std::vector<TenseurHH*>& l_siHH, const std::vector<TenseurHH*>& l_siHH_t,
                                      const std::vector<EnergieMeca>& l_energ_,
                                      const std::vector<EnergieMeca>& l_energ_t_, bool avec_ponder)
    : l_energ(l_energ_), l_energ_t(l_energ_t_)
{
  // The clone is made by a virtual call, so each record keeps the concrete type its own internal
  // law expects.
  for (const SaveResul* s : l_des_SaveResul)
    liste_des_SaveResul.push_back(s != nullptr ? s->Nevez_SaveResul() : nullptr);
  for (const TenseurHH* t : l_siHH)
    l_sigoHH.push_back(t != nullptr ? NevezTenseurHH(*t) : nullptr);
  for (const TenseurHH* t : l_siHH_t)
    l_sigoHH_t.push_back(t != nullptr ? NevezTenseurHH(*t) : nullptr);
  // Empty weight vectors are what marks an unweighted law in the other methods. With three
  // internal laws and avec_ponder true, both vectors become 1, 1, 1.
  if (avec_ponder)
  {
    f_ponder.assign(l_des_SaveResul.size(), 1.);
    f_ponder_t.assign(l_des_SaveResul.size(), 1.);
  }
}

SaveAdd::SaveResul_LoiAdditiveEnSigma(const SaveResul_LoiAdditiveEnSigma& a) : Loi_comp_abstraite::SaveResul(a)
{
  Copie_de(a);
}

SaveAdd::~SaveResul_LoiAdditiveEnSigma() { Libere(); }

// Clearing after the deletes leaves no dangling pointer and lets Copie_de append afterwards.
// Energies and weights are held by value, so they need no release.
void SaveAdd::Libere()
{
  for (SaveResul* s : liste_des_SaveResul)
    delete s;
  liste_des_SaveResul.clear();
  for (TenseurHH* t : l_sigoHH)
    delete t;
  l_sigoHH.clear();
  for (TenseurHH* t : l_sigoHH_t)
    delete t;
  l_sigoHH_t.clear();
}

// The pointer containers must be empty on entry because clones are appended to them; energies and
// weights are simply replaced.
void SaveAdd::Copie_de(const SaveResul_LoiAdditiveEnSigma& a)
{
  for (const SaveResul* s : a.liste_des_SaveResul)
    liste_des_SaveResul.push_back(s != nullptr ? s->Nevez_SaveResul() : nullptr);
  for (const TenseurHH* t : a.l_sigoHH)
    l_sigoHH.push_back(t != nullptr ? NevezTenseurHH(*t) : nullptr);
  for (const TenseurHH* t : a.l_sigoHH_t)
    l_sigoHH_t.push_back(t != nullptr ? NevezTenseurHH(*t) : nullptr);
  l_energ = a.l_energ;
  l_energ_t = a.l_energ_t;
  f_ponder = a.f_ponder;
  f_ponder_t = a.f_ponder_t;
}

Loi_comp_abstraite::SaveResul& SaveAdd::operator=(const Loi_comp_abstraite::SaveResul& a)
{
  // A record of another kind makes this reference cast throw std::bad_cast.
  const auto& s = dynamic_cast<const SaveResul_LoiAdditiveEnSigma&>(a);
  if (&s == this)
    return *this;
  // With equal counts the existing records are assigned in place, which spares allocations and
  // keeps their addresses.
  if (s.liste_des_SaveResul.size() == liste_des_SaveResul.size())
  {
    auto ia = s.liste_des_SaveResul.begin();
    for (auto it = liste_des_SaveResul.begin(); it != liste_des_SaveResul.end(); ++it, ++ia)
      if (*ia != nullptr)
      {
        if (*it != nullptr)
          **it = **ia;
        else
          *it = (*ia)->Nevez_SaveResul();
      }
    // A tensor is overwritten only when the dimensions agree; a 3D stress arriving on a 2D one
    // replaces the object, so a pointer taken earlier to that tensor is no longer valid.
    auto copie = [](std::vector<TenseurHH*>& cible, const std::vector<TenseurHH*>& source) {
      for (size_t i = 0; i < cible.size() && i < source.size(); ++i)
        if (source[i] != nullptr)
        {
          if (cible[i] != nullptr && cible[i]->Dimension() == source[i]->Dimension())
            *cible[i] = *source[i];
          else
          {
            delete cible[i];
            cible[i] = NevezTenseurHH(*source[i]);
          }
        }
    };
    copie(l_sigoHH, s.l_sigoHH);
    copie(l_sigoHH_t, s.l_sigoHH_t);
    l_energ = s.l_energ;
    l_energ_t = s.l_energ_t;
    f_ponder = s.f_ponder;
    f_ponder_t = s.f_ponder_t;
  }
  else
  {
    // With different counts, say 2 laws here and 3 in the source, the ranks no longer correspond,
    // so everything owned is rebuilt. Libere must come first, or the clones would be appended
    // behind the old entries.
    Libere();
    Copie_de(s);
  }
  return *this;
}

void SaveAdd::TdtversT()
{
  size_t i = 0;
  for (auto it = liste_des_SaveResul.begin(); it != liste_des_SaveResul.end(); ++it, ++i)
  {
    if (*it != nullptr)
      (*it)->TdtversT();
    // The two stresses may differ in dimension if only one of them was re-created; the tensor at t
    // is then replaced by a clone.
    if (l_sigoHH_t[i]->Dimension() == l_sigoHH[i]->Dimension())
      *l_sigoHH_t[i] = *l_sigoHH[i];
    else
    {
      delete l_sigoHH_t[i];
      l_sigoHH_t[i] = NevezTenseurHH(*l_sigoHH[i]);
    }
    l_energ_t[i] = l_energ[i];
    // Both weight vectors are filled or resized together, so testing one is enough.
    if (!f_ponder_t.empty())
      f_ponder_t[i] = f_ponder[i];
  }
}

// The values at t+dt are lost: with a stress component of 100 at t and 120 at t+dt, both are 100
// afterwards.
void SaveAdd::TversTdt()
{
  size_t i = 0;
  for (auto it = liste_des_SaveResul.begin(); it != liste_des_SaveResul.end(); ++it, ++i)
  {
    if (*it != nullptr)
      (*it)->TversTdt();
    if (l_sigoHH_t[i]->Dimension() == l_sigoHH[i]->Dimension())
      *l_sigoHH[i] = *l_sigoHH_t[i];
    else
    {
      delete l_sigoHH[i];
      l_sigoHH[i] = NevezTenseurHH(*l_sigoHH_t[i]);
    }
    l_energ[i] = l_energ_t[i];
    if (!f_ponder_t.empty())
      f_ponder[i] = f_ponder_t[i];
  }
}

void SaveAdd::Affiche() const
{
  std::cout << "\n SaveResul_LoiAdditiveEnSigma: ";
  std::cout << "\n -- partie relative aux lois internes: ";
  std::cout << "\n liste_des_SaveResul: ";
  int n = 1;
  for (const SaveResul* s : liste_des_SaveResul)
  {
    std::cout << "\n  loi nb: " << n++ << " ";
    if (s != nullptr)
      s->Affiche();
  }
  std::cout << "\n -- partie specifique loi additive: ";
  std::cout << "\n l_sigoHH: ";
  for (const TenseurHH* t : l_sigoHH)
    t->Ecriture(std::cout);
  std::cout << "\n l_sigoHH_t: ";
  for (const TenseurHH* t : l_sigoHH_t)
    t->Ecriture(std::cout);
  std::cout << "\n l_energ: ";
  for (const EnergieMeca& e : l_energ)
    std::cout << e;
  std::cout << "\n l_energ_t: ";
  for (const EnergieMeca& e : l_energ_t)
    std::cout << e;
  std::cout << "\n f_ponder: ";
  for (double f : f_ponder)
    std::cout << " " << f;
  std::cout << "\n f_ponder_t: ";
  for (double f : f_ponder_t)
    std::cout << " " << f;
  std::cout << "\n .. fin SaveResul_LoiAdditiveEnSigma:.. \n";
}

void SaveAdd::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  for (SaveResul* s : liste_des_SaveResul)
    if (s != nullptr)
      s->ChBase_des_grandeurs(beta, gamma);
  // The stress components are contravariant and change with gamma alone, while beta is only passed
  // on to the internal records. Energies and weights are scalars and do not depend on the base.
  for (TenseurHH* t : l_sigoHH)
    t->ChBase(gamma, false);
  for (TenseurHH* t : l_sigoHH_t)
    t->ChBase(gamma, false);
}

void SaveAdd::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                 const Loi_comp_abstraite* loi)
{
  // The internal laws are reachable only through the additive law, so with any other law nothing
  // is completed. Records and laws are then paired by rank.
  const auto* add = dynamic_cast<const LoiAdditiveEnSigma*>(loi);
  if (add == nullptr)
    return;
  size_t i = 0;
  for (auto it = liste_des_SaveResul.begin(); it != liste_des_SaveResul.end(); ++it, ++i)
    if (*it != nullptr && i < add->Lois_internes().size())
      (*it)->Complete_SaveResul(bloc, tab_coor, add->Lois_internes()[i]);
}

double SaveAdd::Deformation_plastique()
{
  std::cout << "\n pour l'instant cette option n'est pas implante dans le cas d'une loi"
            << "\n additive en contrainte"
            << "\n double Loi_comp_abstraite::SaveResul_LoiAdditiveEnSigma::Deformation_plastique()";
  Sortie(1);
}

void SaveAdd::Ecriture_base_info(std::ostream& sort, int cas)
{
  sort << "\n S_R_LoiAdSig  ";
  // The flag is written as 0 or 1 because the reader extracts it into a bool. The labels and the
  // blanks around them matter too, since reading skips each label as one word.
  sort << " Pond= " << (f_ponder_t.empty() ? 0 : 1) << " ";
  sort << "nbS= " << liste_des_SaveResul.size();
  size_t b = 0;
  for (auto it = liste_des_SaveResul.begin(); it != liste_des_SaveResul.end(); ++it, ++b)
  {
    sort << "\n --loi_nb " << b + 1 << " ";
    if (!f_ponder_t.empty())
      sort << " " << f_ponder_t[b] << " ";
    // A null record writes nothing, so the record that reads this back must be null at the same
    // ranks.
    if (*it != nullptr)
      (*it)->Ecriture_base_info(sort, cas);
    sort << "  ";
    l_sigoHH_t[b]->Ecriture(sort);
    sort << " " << l_energ_t[b];
  }
}

void SaveAdd::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  if (mot != "S_R_LoiAdSig")
  {
    std::cout << "\n erreur en lecture du conteneur pour la loi additive"
              << " \n LoiAdditiveEnSigma::SaveResul_LoiAdditiveEnSigma::Lecture_base_info(..";
    Sortie(1);
  }
  bool pond = false;
  int n = 0;
  ent >> mot >> pond >> mot >> n;
  // The internal records must already exist, because the stream gives their number but not their
  // types.
  if (!ent || n != static_cast<int>(liste_des_SaveResul.size()))
  {
    std::cout << "\n erreur en lecture du conteneur pour la loi additive, cas des infos specifiques a chaque loi"
              << "\n le nombre de loi definit est different de celui lu donc il y a un pb d'initialisation"
              << " \n LoiAdditiveEnSigma::SaveResul_LoiAdditiveEnSigma::Lecture_base_info(..";
    Sortie(1);
  }
  // A record built without weights gains them here. The zeros are provisional: the loop reads the
  // weights at t and the final TversTdt copies them to t+dt, so a weight of 0.7 ends up in both.
  if (pond && static_cast<int>(f_ponder_t.size()) != n)
  {
    f_ponder.resize(n, 0.);
    f_ponder_t.resize(n, 0.);
  }
  size_t b = 0;
  for (auto it = liste_des_SaveResul.begin(); it != liste_des_SaveResul.end(); ++it, ++b)
  {
    int rang = 0;
    // The rank is read only to move past it; the order in the stream decides which law receives
    // the data.
    ent >> mot >> rang;
    if (pond)
      ent >> f_ponder_t[b];
    if (*it != nullptr)
      (*it)->Lecture_base_info(ent, cas);
    l_sigoHH_t[b]->Lecture(ent);
    ent >> l_energ_t[b];
  }
  // A failed extraction leaves the stream in error, so one test after the loop covers the reads
  // before it.
  if (!ent)
  {
    std::cout << "\n erreur en lecture du conteneur pour la loi additive"
              << " \n LoiAdditiveEnSigma::SaveResul_LoiAdditiveEnSigma::Lecture_base_info(..";
    Sortie(1);
  }
  TversTdt();
}
