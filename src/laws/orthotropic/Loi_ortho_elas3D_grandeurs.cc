// Output quantities of the 3D orthotropic elastic law: the carried frame always, and with
// sortie_post the strain and the stress in that frame and the moduli of the point.

#include "containers/List_io.h"
#include "laws/orthotropic/Loi_ortho_elas3D.h"
#include "quantities/Tab_Grandeur_BaseH.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/TypeQuelconque.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

// One more slot of quantity e (of empty extended name) in liTQ, or a new one-slot entry
// made of un.
template <class Tab>
void Ajoute_tab_ortho3D(List_io<TypeQuelconque>& liTQ, EnumTypeQuelconque e, Enum_ddl ddl, const Tab& un)
{
  for (TypeQuelconque& q : liTQ)
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
    {
      auto& tab = dynamic_cast<Tab&>(*q.Grandeur_pointee());
      tab.Change_taille(tab.Taille() + 1);
      return;
    }
  liTQ.push_back(TypeQuelconque(e, ddl, un));
}

}  // namespace

void Loi_ortho_elas3D::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  const Grandeur_BaseH base(3, 3);
  bool trouve = false;
  for (TypeQuelconque& q : liTQ)
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(REPERE_D_ANISOTROPIE))
    {
      auto& tab = dynamic_cast<Tab_Grandeur_BaseH&>(*q.Grandeur_pointee());
      tab.Change_taille(tab.Taille() + 1);
      tab(tab.Taille()) = base;  // a new slot of the array holds an empty base
      trouve = true;
      break;
    }
  if (!trouve)
    liTQ.push_back(TypeQuelconque(REPERE_D_ANISOTROPIE, EPS11, Tab_Grandeur_BaseH(base, 1)));
  if (sortie_post)
  {
    const Tenseur3HH zero;
    Ajoute_tab_ortho3D(liTQ, EPS_TRANSPORTEE_ANISO, EPS11, Tab_Grandeur_TenseurHH(zero, 1));
    Ajoute_tab_ortho3D(liTQ, SIGMA_DANS_ANISO, SIG11, Tab_Grandeur_TenseurHH(zero, 1));
    Ajoute_tab_ortho3D(liTQ, PARA_ORTHO, EPS11, Tab_Grandeur_Vecteur(Vecteur(nb_para), 1));
  }
}

void Loi_ortho_elas3D::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                             std::list<int>& decal) const
{
  const auto* rec = dynamic_cast<const SaveResulLoi_ortho_elas3D*>(saveResul);
  if (rec == nullptr)
    return;
  const bool locaux = sortie_post != 0 && rec->Avec_locaux();
  auto id = decal.begin();
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    if (!enu.Nom_vide())
      continue;
    TypeQuelconque::Grandeur& g = *it->Grandeur_pointee();
    const int slot = *id + 1;
    switch (enu.EnumTQ())
    {
      case REPERE_D_ANISOTROPIE: dynamic_cast<Tab_Grandeur_BaseH&>(g)(slot) = rec->repere.Op_Htdt(); break;
      case EPS_TRANSPORTEE_ANISO:
      case SIGMA_DANS_ANISO:
      {
        TenseurHH& t = dynamic_cast<Tab_Grandeur_TenseurHH&>(g).Element(slot).RefConteneurTenseur();
        if (locaux)
          t = (enu.EnumTQ() == EPS_TRANSPORTEE_ANISO) ? *rec->eps_loc_HH : *rec->sig_loc_HH;
        else
          t.Inita(0.);
        break;
      }
      case PARA_ORTHO:
      {
        Vecteur& v = dynamic_cast<Tab_Grandeur_Vecteur&>(g).Element(slot).ConteneurVecteur();
        if (locaux)
          v = *rec->para_loi;
        else
          v.Zero();
        break;
      }
      default: continue;
    }
    ++(*id);
  }
}
