// The part of the restart record common to all elements: the connectivity (both cases),
// then, in the incremental record, the volume and the values at t of the volume
// integrals.

#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "containers/PtrCopie.h"
#include "elements/Element.h"
#include "enums/EnumTypeGrandeur.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// The count of an integral block, then for each integral its identifier and its value at t.
void Ecrit_integrales(std::ostream& sort, const Tableau<TypeQuelconque>* courant,
                      const Tableau<TypeQuelconque>* a_t, const Tableau<TypeQuelconque_enum_etendu>* enu)
{
  if (courant == nullptr || a_t == nullptr || enu == nullptr)
  {
    sort << "0 ";
    return;
  }
  const int m = courant->Taille();
  sort << m;
  for (int i = 1; i <= m; ++i)
  {
    sort << " \n " << (*enu)(i) << " ";
    (*a_t)(i).Const_Grandeur_pointee()->Ecriture_grandeur(sort);
  }
}

// Reads an integral block into the values at t of the integrals the element holds. The
// record carries only the identifier and the value: an integral the element does not hold
// is rebuilt from the value kind its identifier registers: the integral of a scalar result
// quantity, whose name travels with its value, is appended to the family's tables (created
// when absent) with the index -1 and goes on integrating; the integral of a function
// cannot be rebuilt without its function and stops the reading, as any other kind.
void Lit_integrales(std::istream& ent, PtrCopie<Tableau<TypeQuelconque> >& courant,
                    PtrCopie<Tableau<TypeQuelconque> >& a_t, PtrCopie<Tableau<int> >& index,
                    PtrCopie<Tableau<TypeQuelconque_enum_etendu> >& enu, int num_elt, int num_maillage)
{
  long long m = -1;
  ent >> m;
  KV_VERIF(!ent.fail() && m >= 0 && m <= 0x7fffffff,
           "\n *** erreur en lecture du nombre d'integrales de volume de l'element " << num_elt << " maillage "
                                                                                      << num_maillage << "\n Element::Lect_bas_inf_element(...)\n");
  for (long long i = 1; i <= m; ++i)
  {
    const TypeQuelconque_enum_etendu id = TypeQuelconque_enum_etendu::Lecture_avec_creation_eventuelle(ent);
    int p = 0;
    if (enu.get() != nullptr && a_t.get() != nullptr)
      for (int j = 1; j <= enu.get()->Taille() && j <= a_t.get()->Taille(); ++j)
        if ((*enu.get())(j) == id)
        {
          p = j;
          break;
        }
    if (p != 0)
    {
      (*a_t.get())(p).Grandeur_pointee()->Lecture_grandeur(ent);
      continue;
    }
    KV_VERIF(id.TypeDeGrandeurTG() == SCALAIRE_DOUBLE,
             "\n *** erreur en lecture de l'element " << num_elt << " maillage " << num_maillage << ": l'integrale "
                                                      << id.NomPlein() << " lue n'est pas stockee dans l'element et "
                                                      << "ne peut etre reconstruite (seule l'integrale d'une grandeur "
                                                      << "scalaire le peut; celle d'une fonction nD doit etre declaree "
                                                      << "dans les complements de l'element)"
                                                      << "\n Element::Lect_bas_inf_element(...)\n");
    std::unique_ptr<TypeQuelconque::Grandeur> g(new Grandeur_Ddl_etendu());
    g->Lecture_grandeur(ent);
    KV_VERIF(!ent.fail(), "\n *** erreur en lecture de la valeur de l'integrale " << id.NomPlein() << " de l'element "
                                                                                << num_elt << " maillage " << num_maillage
                                                                                << "\n Element::Lect_bas_inf_element(...)\n");
    const TypeQuelconque tq(id, EPS11, *g);
    if (courant.get() == nullptr || a_t.get() == nullptr || index.get() == nullptr || enu.get() == nullptr)
    {
      courant.Reset(new Tableau<TypeQuelconque>());
      a_t.Reset(new Tableau<TypeQuelconque>());
      index.Reset(new Tableau<int>());
      enu.Reset(new Tableau<TypeQuelconque_enum_etendu>());
    }
    const int n = enu.get()->Taille() + 1;
    courant.get()->Change_taille(n);
    (*courant.get())(n) = tq;
    a_t.get()->Change_taille(n);
    (*a_t.get())(n) = tq;
    index.get()->Change_taille(n);
    (*index.get())(n) = -1;
    enu.get()->Change_taille(n);
    (*enu.get())(n) = id;
  }
}

// The keyword of an integral block, which must be attendu.
void Lit_mot_cle(std::istream& ent, const char* attendu)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == attendu, "\n *** erreur en lecture du .info, le mot cle lu est "
                               << mot << " on attendait " << attendu << " , la suite va etre erronee, on stop la lecture "
                               << "\n");
}

}  // namespace

void Element::Ecri_bas_inf_element(std::ostream& sort, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type d'écriture !\n"
                                     << "ElemMeca::Ecriture_bas_inf(ostream& sort,const int cas)" << " cas= " << cas
                                     << "\n");
  const int n = tab_noeud.Taille();
  sort << "connexion " << n << " noeuds:  ";
  for (int i = 1; i <= n; ++i)
    sort << tab_noeud(i)->Num_noeud() << " ";
  if (cas == 2)
  {
    sort << std::setprecision(ParaGlob::NbdigdoCA());
    sort << "\n vol= " << volume << " ";
    sort << "\n int_vol ";
    Ecrit_integrales(sort, integ_vol_typeQuel.get(), integ_vol_typeQuel_t.get(), enu_integ_vol_TQ.get());
    sort << "\n int_vol_t ";
    Ecrit_integrales(sort, integ_vol_t_typeQuel.get(), integ_vol_t_typeQuel_t.get(), enu_integ_vol_t_TQ.get());
  }
  sort << "\n";
}

void Element::Lect_bas_inf_element(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas)
{
  std::string mot;
  switch (cas)
  {
    case 1:
    {
      int n = -1;
      ent >> mot >> n >> mot;
      KV_VERIF(!ent.fail() && n == tab_noeud.Taille(), "\nErreur : valeur incorrecte du nombre de noeud !\n"
                                                            << "Element::Lect_bas_inf_element(...)");
      for (int m = 1; m <= n; ++m)
      {
        int k = 0;
        ent >> k;
        tab_noeud(m) = (*tabMaillageNoeud)(k);
      }
      break;
    }
    case 2:
    {
      long long n = -1;
      ent >> mot >> n >> mot;
      // The numbers are kept only as far as they can be read: a damaged count sizes nothing.
      std::vector<long long> lus;
      for (long long i = 0; i < n && ent; ++i)
      {
        long long k = 0;
        if (ent >> k) lus.push_back(k);
      }
      bool meme = !ent.fail() && n == tab_noeud.Taille();
      for (int i = 1; meme && i <= tab_noeud.Taille(); ++i)
        meme = lus[i - 1] == tab_noeud(i)->Num_noeud();
      if (!meme)
      {
        std::ostringstream s;
        s << "\nErreur : valeur incorrecte du nombre de noeud lu !" << " element nb: " << num_elt << " maillage "
          << num_maillage << " \n la connexion en cours :" << "connexion " << tab_noeud.Taille() << " noeuds:  ";
        for (int i = 1; i <= tab_noeud.Taille(); ++i)
          s << tab_noeud(i)->Num_noeud() << " ";
        s << "\n connexion lue:                   " << n << " noeuds:  ";
        for (long long k : lus)
          s << k << " ";
        s << "\n";
        if (ParaGlob::NiveauImpression() > 5) s << "Element::Lect_bas_inf_element(...)";
        KV_ARRET(s.str());
      }
      ent >> mot >> volume;
      volume_t = volume;
      Lit_mot_cle(ent, "int_vol");
      Lit_integrales(ent, integ_vol_typeQuel, integ_vol_typeQuel_t, index_Integ_vol_typeQuel, enu_integ_vol_TQ,
                     num_elt, num_maillage);
      Lit_mot_cle(ent, "int_vol_t");
      Lit_integrales(ent, integ_vol_t_typeQuel, integ_vol_t_typeQuel_t, index_Integ_vol_t_typeQuel,
                     enu_integ_vol_t_TQ, num_elt, num_maillage);
      break;
    }
    default:
      KV_ARRET("\nErreur : valeur incorrecte du type de lecture !\n"
               << "Element::Lect_bas_inf_element(   " << " cas= " << cas << "\n");
  }
}

// Without a record of its own, an element's restart record is the common part.
void Element::Ecriture_base_info(std::ostream& sort, int cas) { Ecri_bas_inf_element(sort, cas); }

void Element::Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas)
{
  Lect_bas_inf_element(ent, tabMaillageNoeud, cas);
}
