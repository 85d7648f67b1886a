/*
 * Combines and streams pairs of an extended identifier and a real value. The identifier governs
 * both uses: it must match before two values are combined, and it precedes the value in the text
 * form that the reader expects.
 */
#include "enums/Ddl_etendu.h"

#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

Ddl_etendu& Ddl_etendu::operator+=(const Ddl_etendu& c)
{
  // Equality looks at positions only, and the test comes first so that val is touched only once
  // both operands designate the same quantity.
  if (enu_etendu != c.enu_etendu)
  {
    std::cout << "\n *** erreur d'affectation void operator+= (const Ddl_enum_etendu& c)"
              << "\n this: " << *this << "\n c: " << c;
    Sortie(1);
  }
  val += c.val;
  return *this;
}

Ddl_etendu& Ddl_etendu::operator-=(const Ddl_etendu& c)
{
  if (enu_etendu != c.enu_etendu)
  {
    std::cout << "\n *** erreur d'affectation void operator-= (const Ddl_enum_etendu& c)"
              << "\n this: " << *this << "\n c: " << c;
    Sortie(1);
  }
  val -= c.val;
  return *this;
}

void Ddl_etendu::Affiche() const { std::cout << *this; }

std::ostream& operator<<(std::ostream& sort, const Ddl_etendu& a)
{
  sort << " Ddl_etendu " << a.Const_DdlEnumEtendu() << " ";
  sort.precision(ParaGlob::NbdigdoCA());
  sort << a.ConstValeur() << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Ddl_etendu& a)
{
  std::string mot;
  entree >> mot;
  if (mot != "Ddl_etendu")
  {
    std::cout << "\n **** erreur en lecture d'une grandeur  type Ddl_etendu ";
    Sortie(1);
  }
  // Same order as the writer: the identifier takes one word, then the value follows.
  entree >> a.enu_etendu >> a.val;
  return entree;
}
