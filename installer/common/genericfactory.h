#ifndef OMBRIX_GENERICFACTORY_H
#define OMBRIX_GENERICFACTORY_H

#include <QHash>

// A registry from a key to a creator function. Each registered class gets its own instance of the
// static template create<T>, which constructs a T from the creation arguments. Registering a key
// again replaces its creator; creating by an unknown key returns null; the caller owns the product.
// The table has no lock: register at start-up, before lookups from other threads.
template<typename BASE, typename IDENTIFIER, typename... ARGUMENTS>
class GenericFactory
{
public:
    using FactoryFunction = BASE *(*)(ARGUMENTS...);

    virtual ~GenericFactory() = default;

    template<typename T>
    void registerProduct(const IDENTIFIER &id)
    {
        m_creators.insert(id, &GenericFactory::create<T>);
    }

    void registerProduct(const IDENTIFIER &id, FactoryFunction creator) { m_creators.insert(id, creator); }

    bool containsProduct(const IDENTIFIER &id) const { return m_creators.contains(id); }

    int productCount() const { return m_creators.size(); }

    BASE *create(const IDENTIFIER &id, ARGUMENTS... args) const
    {
        const FactoryFunction creator = m_creators.value(id, nullptr);
        return creator ? creator(args...) : nullptr;
    }

protected:
    GenericFactory() = default;

private:
    template<typename T>
    static BASE *create(ARGUMENTS... args)
    {
        return new T(args...);
    }

    QHash<IDENTIFIER, FactoryFunction> m_creators;
};

#endif // OMBRIX_GENERICFACTORY_H
